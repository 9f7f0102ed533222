// Atomic whole-file writes: unique temporary, fsync, rename, fsync of the folder.
#include "framework/TovAtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstring>

namespace {
// Temporary names: process id, a per-process counter and clock bits, so two games,
// two threads or a retry after a stale leftover never pick the same name. O_EXCL
// makes a clash an EEXIST, answered with the next name.
std::string TemporaryName(const std::string& path) {
  static std::atomic<unsigned> counter{0};
  auto ticks = std::chrono::steady_clock::now().time_since_epoch().count();
  return path + ".tmp-" + std::to_string(getpid()) + "-" + std::to_string(counter++) + "-" +
         std::to_string(static_cast<unsigned long long>(ticks) % 1000000007ULL);
}

std::string Folder(const std::string& path) {
  size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

bool Fail(std::string* failure, const std::string& step, const std::string& name, int error) {
  if (failure) *failure = step + " " + name + ": " + std::strerror(error);
  return false;
}

bool WriteBytes(int fd, const std::string& bytes) {
  size_t done = 0;
  while (done < bytes.size()) {
    ssize_t written = write(fd, bytes.data() + done, bytes.size() - done);
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) {
      if (written == 0) errno = EIO;
      return false;
    }
    done += static_cast<size_t>(written);
  }
  return true;
}

// The rename itself lives in the folder's entry list: syncing the folder makes it
// survive a power cut. Failure here is not reported: the new file is in place.
void SyncFolder(const std::string& path) {
  int fd = open(Folder(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  fsync(fd);
  close(fd);
}
}  // namespace

bool WriteFileAtomically(const std::string& path, const std::string& bytes, std::string* failure) {
  std::string temporary;
  int fd = -1;
  for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
    temporary = TemporaryName(path);
    fd = open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0 && errno != EEXIST) return Fail(failure, "cannot create", temporary, errno);
  }
  if (fd < 0) return Fail(failure, "cannot create", temporary, EEXIST);
  struct stat old;
  if (stat(path.c_str(), &old) == 0 && S_ISREG(old.st_mode)) fchmod(fd, old.st_mode & 07777);
  bool ok = WriteBytes(fd, bytes) && fsync(fd) == 0;
  int error = errno;
  if (close(fd) != 0 && ok) ok = false, error = errno;
  if (!ok) {
    unlink(temporary.c_str());
    return Fail(failure, "cannot write", temporary, error);
  }
  if (rename(temporary.c_str(), path.c_str()) != 0) {
    error = errno;
    unlink(temporary.c_str());
    return Fail(failure, "cannot replace", path, error);
  }
  SyncFolder(path);
  return true;
}
