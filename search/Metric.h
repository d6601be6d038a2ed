#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "cube/MoveCounts.h"

namespace seqshift::search {

// What an algorithm's length means to a search: one of the four counts
// cubers quote (see cube::MoveCounts).
enum class Metric { Htm, Stm, Qtm, Etm };

// "htm", "stm", "qtm" or "etm", or none.
std::optional<Metric> MetricNamed(std::string_view name);
// The metric's name as cubers write it: "HTM".
std::string_view MetricName(Metric metric);
// The count `metric` takes of `counts`.
std::uint64_t LengthIn(const cube::MoveCounts& counts, Metric metric);

}  // namespace seqshift::search
