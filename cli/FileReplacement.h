#pragma once

#include <filesystem>
#include <string_view>

namespace seqshift {

// Makes the file at `path` hold `content`, whole or not at all: the content
// is written to a new file beside it, which then takes its place. A file
// that already holds exactly `content` is left as it is (its time and its
// links unchanged). Answers whether the file was written. Throws
// std::system_error, saying which file and why, when it cannot be.
bool ReplaceFileIfChanged(const std::filesystem::path& path, std::string_view content);

}  // namespace seqshift
