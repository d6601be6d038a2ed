#include "cli/FileReplacement.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <system_error>

#include "calc/QuotedText.h"

namespace seqshift {

namespace {

[[noreturn]] void Fail(const std::filesystem::path& path, const char* doing, int error) {
  throw std::system_error(error, std::generic_category(),
                          std::string("cannot ") + doing + " " + Quoted(path.string()));
}

// Whether the file at `path` holds exactly `content`; false when it cannot
// be read (it is then written, and that says why if it fails).
bool Holds(const std::filesystem::path& path, std::string_view content) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
  if (fd < 0) return false;
  std::string buffer(64 * 1024, '\0');
  std::size_t compared = 0;
  bool same = true;
  while (same) {
    const ssize_t got = ::read(fd, buffer.data(), buffer.size());
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) {
      same = got == 0 && compared == content.size();
      break;
    }
    const auto bytes = static_cast<std::size_t>(got);
    same = compared + bytes <= content.size() &&
           content.compare(compared, bytes, std::string_view(buffer.data(), bytes)) == 0;
    compared += bytes;
  }
  ::close(fd);
  return same;
}

}  // namespace

bool ReplaceFileIfChanged(const std::filesystem::path& path, std::string_view content) {
  if (Holds(path, content)) return false;
  std::string temporary =
      (path.parent_path() / ("." + path.filename().string() + ".XXXXXX")).string();
  const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
  if (fd < 0) Fail(path, "write", errno);
  const auto abandon = [&](const char* doing, int error) {
    ::close(fd);
    ::unlink(temporary.c_str());
    Fail(path, doing, error);
  };
  for (std::size_t written = 0; written < content.size();) {
    const ssize_t put = ::write(fd, content.data() + written, content.size() - written);
    if (put < 0 && errno == EINTR) continue;
    if (put < 0) abandon("write", errno);
    written += static_cast<std::size_t>(put);
  }
  // As an ordinary file would be made: readable by all, as the umask allows.
  const mode_t mask = ::umask(0);
  ::umask(mask);
  if (::fchmod(fd, 0666 & ~mask) != 0) abandon("write", errno);
  if (::fsync(fd) != 0) abandon("write", errno);
  if (::close(fd) != 0) {
    ::unlink(temporary.c_str());
    Fail(path, "write", errno);
  }
  if (::rename(temporary.c_str(), path.c_str()) != 0) {
    const int error = errno;
    ::unlink(temporary.c_str());
    Fail(path, "replace", error);
  }
  return true;
}

}  // namespace seqshift
