/*
 * Ties the four metrics to the names they are read by, the names they are shown by and their
 * fields of cube::MoveCounts; a new enumerator needs a branch in each of the three functions.
 */
#include "search/Metric.h"

namespace seqshift::search {

std::optional<Metric> MetricNamed(std::string_view name) {
  if (name == "htm") return Metric::Htm;
  if (name == "stm") return Metric::Stm;
  if (name == "qtm") return Metric::Qtm;
  if (name == "etm") return Metric::Etm;
  return std::nullopt;
}

std::string_view MetricName(Metric metric) {
  switch (metric) {
    case Metric::Htm:
      return "HTM";
    case Metric::Stm:
      return "STM";
    case Metric::Qtm:
      return "QTM";
    case Metric::Etm:
      return "ETM";
  }
  // Reached only with a value that is no enumerator, which is taken as HTM here and in LengthIn.
  return "HTM";
}

std::uint64_t LengthIn(const cube::MoveCounts& counts, Metric metric) {
  switch (metric) {
    case Metric::Htm:
      return counts.htm;
    case Metric::Stm:
      return counts.stm;
    case Metric::Qtm:
      return counts.qtm;
    case Metric::Etm:
      return counts.etm;
  }
  return counts.htm;
}

}  // namespace seqshift::search
