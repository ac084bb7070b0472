#include "platform/FileWrite.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <filesystem>
#include <system_error>

#include "platform/Exceptions.h"

namespace vexa {

namespace {

[[noreturn]] void Fail(const std::string& path, int error) {
  throw EFileError("Cannot write " + path + ": " + std::generic_category().message(error));
}

// Writes everything, resuming after interruptions and short writes; the error number, or 0.
int WriteAll(int fd, std::span<const uint8_t> bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(fd, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    if (written < 0) return errno;
    bytes = bytes.subspan(static_cast<size_t>(written));
  }
  return 0;
}

// The file the path names in the end, so that replacing it leaves a symbolic link in place.
std::string ResolvedTarget(const std::string& path) {
  std::error_code error;
  if (!std::filesystem::is_symlink(path, error)) return path;
  const std::filesystem::path target = std::filesystem::canonical(path, error);
  // A link to nothing: the new file takes the link's place.
  return error ? path : target.string();
}

// Devices and pipes cannot be replaced, only written; a pipe without a reader fails instead of
// blocking.
void WriteInPlace(const std::string& path, const std::string& target, std::span<const uint8_t> bytes) {
  const int fd = ::open(target.c_str(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) Fail(path, errno);
  int error = ::fcntl(fd, F_SETFL, 0) < 0 ? errno : WriteAll(fd, bytes);
  if (::close(fd) != 0 && error == 0) error = errno;
  if (error != 0) Fail(path, error);
}

// A new file beside the target, removed again unless it was renamed into the target's place.
class TTemporaryFile {
 public:
  explicit TTemporaryFile(const std::filesystem::path& folder) {
    static std::atomic<uint32_t> serial{0};
    do {
      path_ = folder / (".vexa-" + std::to_string(::getpid()) + "-" + std::to_string(serial++) + ".tmp");
      fd_ = ::open(path_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    } while (fd_ < 0 && errno == EEXIST);
    open_error_ = fd_ < 0 ? errno : 0;
  }
  ~TTemporaryFile() {
    if (fd_ >= 0) ::close(fd_);
    if (open_error_ == 0 && !renamed_) ::unlink(path_.c_str());
  }
  TTemporaryFile(const TTemporaryFile&) = delete;
  TTemporaryFile& operator=(const TTemporaryFile&) = delete;

  // Why the file could not be made, or 0.
  int OpenError() const { return open_error_; }
  int Fd() const { return fd_; }
  // Closes the file; the error number, or 0.
  int Close() {
    const int result = ::close(fd_);
    fd_ = -1;
    return result == 0 ? 0 : errno;
  }
  int RenameTo(const std::string& target) {
    if (::rename(path_.c_str(), target.c_str()) != 0) return errno;
    renamed_ = true;
    return 0;
  }

 private:
  std::filesystem::path path_;
  int fd_ = -1;
  int open_error_ = 0;
  bool renamed_ = false;
};

// The content goes to disk completely before the rename, so the target is either the old file
// or the whole new one.
void ReplaceThroughTemporary(const std::string& path, const std::string& target, const struct stat* old,
                             std::span<const uint8_t> bytes) {
  const std::filesystem::path folder = std::filesystem::path(target).parent_path();
  TTemporaryFile temporary(folder.empty() ? std::filesystem::path(".") : folder);
  if (temporary.OpenError() != 0) Fail(path, temporary.OpenError());
  int error = WriteAll(temporary.Fd(), bytes);
  if (error == 0 && old != nullptr && ::fchmod(temporary.Fd(), old->st_mode & 07777) != 0) error = errno;
  if (error == 0 && ::fsync(temporary.Fd()) != 0) error = errno;
  if (error == 0) error = temporary.Close();
  if (error == 0) error = temporary.RenameTo(target);
  if (error != 0) Fail(path, error);
}

}  // namespace

void WriteFileReplacing(const std::string& path, std::span<const uint8_t> bytes) {
  if (path.empty()) throw EFileError("Cannot write a file without a name");
  const std::string target = ResolvedTarget(path);
  struct stat old {};
  const bool exists = ::stat(target.c_str(), &old) == 0;
  if (exists && S_ISDIR(old.st_mode)) Fail(path, EISDIR);
  if (exists && !S_ISREG(old.st_mode)) {
    WriteInPlace(path, target, bytes);
  } else {
    ReplaceThroughTemporary(path, target, exists ? &old : nullptr, bytes);
  }
}

}  // namespace vexa
