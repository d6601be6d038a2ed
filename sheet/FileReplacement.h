#pragma once

#include <cstddef>
#include <filesystem>
#include <string_view>

namespace seqshift::sheet {

// Makes the file at `path` hold `content`, whole or not at all: the content
// is written to a new file beside it (".NAME.PID.XXXXXX"), which then takes
// its place with the old file's permissions. A file that already holds
// exactly `content` is left as it is (its time and its links unchanged).
// Something at `path` that is not a regular file (a FIFO, a device, a
// directory) is never opened and never replaced: a FIFO planted there
// cannot hang the run. A symbolic link there is replaced, never followed.
// Answers whether the file was written. Throws std::runtime_error (a
// std::system_error where the system said why), naming the file, when it
// cannot be.
bool ReplaceFileIfChanged(const std::filesystem::path& path, std::string_view content);

// Removes from `directory` the new files that an earlier run, killed while it
// wrote them, left behind: only those named as ReplaceFileIfChanged names
// them, whose process is gone. Answers how many it removed; a failure to
// read the directory or remove one is no error.
std::size_t RemoveAbandonedFiles(const std::filesystem::path& directory);

}  // namespace seqshift::sheet
