#include "sheet/FileReplacement.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <stdexcept>
#include <string>
#include <system_error>

#include "calc/QuotedText.h"

namespace seqshift::sheet {

namespace {

[[noreturn]] void Fail(const std::filesystem::path& path, const char* doing, int error) {
  std::string what = "cannot ";
  what += doing;
  what += ' ';
  what += Quoted(path.string());
  throw std::system_error(error, std::generic_category(), what);
}

[[noreturn]] void FailNotRegular(const std::filesystem::path& path) {
  std::string what = "cannot write ";
  what += Quoted(path.string());
  what += ": something other than a regular file is there (a FIFO, a device or a socket)";
  throw std::runtime_error(what);
}

// What is at `path`, not following a symbolic link; nothing when nothing is.
struct Existing {
  bool exists = false;
  bool regular = false;
  mode_t permissions = 0;
};

Existing ExistingAt(const std::filesystem::path& path) {
  struct stat status {};
  if (::lstat(path.c_str(), &status) != 0) {
    if (errno == ENOENT) return {};
    Fail(path, "write", errno);
  }
  if (S_ISDIR(status.st_mode)) Fail(path, "write", EISDIR);
  const bool link = S_ISLNK(status.st_mode);
  if (!link && !S_ISREG(status.st_mode)) FailNotRegular(path);
  return {true, !link, static_cast<mode_t>(status.st_mode & 07777)};
}

// Whether the regular file at `path` holds exactly `content`; false when it
// cannot be read (it is then written, and that says why if it fails). Never
// waits on what is there: it is opened without blocking and read only when
// it is still a regular file.
bool Holds(const std::filesystem::path& path, std::string_view content) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
  if (fd < 0) return false;
  struct stat status {};
  if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode) ||
      static_cast<std::size_t>(status.st_size) != content.size()) {
    ::close(fd);
    return false;
  }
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

// The name of the new file that takes `file`'s place: ".FILE.PID." and six
// characters mkostemp chooses.
std::string TemporaryName(const std::string& file) {
  std::string name = ".";
  name += file;
  name += '.';
  name += std::to_string(::getpid());
  name += ".XXXXXX";
  return name;
}

// The process that made a new file named as TemporaryName names it, or 0
// when the name is not one.
pid_t MakerOf(std::string_view name) {
  constexpr std::size_t kRandom = 6;
  if (name.size() < 1 + 1 + 1 + 1 + 1 + kRandom || name[0] != '.') return 0;
  const std::size_t lastDot = name.size() - kRandom - 1;
  if (name[lastDot] != '.') return 0;
  for (std::size_t at = lastDot + 1; at < name.size(); ++at) {
    const char c = name[at];
    const bool random = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    if (!random) return 0;
  }
  const std::size_t pidDot = name.rfind('.', lastDot - 1);
  if (pidDot == std::string_view::npos || pidDot < 2 || pidDot + 1 == lastDot) return 0;
  long pid = 0;
  for (std::size_t at = pidDot + 1; at < lastDot; ++at) {
    if (name[at] < '0' || name[at] > '9' || pid > 1'000'000'000) return 0;
    pid = pid * 10 + (name[at] - '0');
  }
  return static_cast<pid_t>(pid);
}

}  // namespace

bool ReplaceFileIfChanged(const std::filesystem::path& path, std::string_view content) {
  const Existing existing = ExistingAt(path);
  if (existing.regular && Holds(path, content)) return false;
  std::string temporary = (path.parent_path() / TemporaryName(path.filename().string())).string();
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
  // The old file's permissions; a new file's as an ordinary file is made:
  // readable by all, as the umask allows.
  mode_t permissions = existing.permissions;
  if (!existing.regular) {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    permissions = 0666 & ~mask;
  }
  if (::fchmod(fd, permissions) != 0) abandon("write", errno);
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

std::size_t RemoveAbandonedFiles(const std::filesystem::path& directory) {
  DIR* const listing = ::opendir(directory.c_str());
  if (listing == nullptr) return 0;
  std::size_t removed = 0;
  while (const dirent* entry = ::readdir(listing)) {
    const pid_t maker = MakerOf(entry->d_name);
    // A process that is gone; one of another user's is alive (EPERM).
    if (maker <= 0 || maker == ::getpid() || ::kill(maker, 0) == 0 || errno != ESRCH) continue;
    struct stat status {};
    if (::fstatat(::dirfd(listing), entry->d_name, &status, AT_SYMLINK_NOFOLLOW) != 0 ||
        !S_ISREG(status.st_mode)) {
      continue;
    }
    if (::unlinkat(::dirfd(listing), entry->d_name, 0) == 0) ++removed;
  }
  ::closedir(listing);
  return removed;
}

}  // namespace seqshift::sheet
