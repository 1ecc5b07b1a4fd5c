#include "win32/safewrite.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <sys/stat.h>
#include <unistd.h>

namespace zavplat {

std::string HostFolderOf(const std::string& path) {
  const auto sep = path.rfind('/');
  return sep == std::string::npos ? std::string(".") : path.substr(0, sep == 0 ? 1 : sep);
}

std::string HostNameOf(const std::string& path) {
  const auto sep = path.rfind('/');
  return sep == std::string::npos ? path : path.substr(sep + 1);
}

namespace {

// Writes all bytes to an open descriptor and flushes them to disk; 0 or errno.
int WriteAllAndSync(int fd, const std::string& bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    done += static_cast<std::size_t>(n);
  }
  return ::fsync(fd) == 0 ? 0 : errno;
}

}  // namespace

std::string WriteTemporaryBeside(const std::string& target, const std::string& bytes, int& err) {
  err = 0;
  std::string tmp = HostFolderOf(target) + "/." + HostNameOf(target) + ".tmp-XXXXXX";
  const int fd = ::mkstemp(tmp.data());
  if (fd < 0) {
    err = errno;
    return {};
  }
  err = WriteAllAndSync(fd, bytes);
  if (::close(fd) != 0 && err == 0) err = errno;
  if (err != 0) {
    ::unlink(tmp.c_str());
    return {};
  }
  ::chmod(tmp.c_str(), 0644);
  return tmp;
}

int ReplaceWithTemporary(const std::string& temporary, const std::string& target) {
  if (::rename(temporary.c_str(), target.c_str()) != 0) {
    const int err = errno;
    ::unlink(temporary.c_str());
    return err;
  }
  return 0;
}

int WriteFileAtomically(const std::string& path, const std::string& bytes) {
  std::string target = path;
  struct stat st {};
  const bool exists = ::stat(path.c_str(), &st) == 0;
  if (exists) {
    if (char* real = ::realpath(path.c_str(), nullptr)) {  // write through a link, as in place
      target = real;
      std::free(real);
    }
    if (::access(target.c_str(), W_OK) != 0) return errno;
  }
  int err = 0;
  const std::string tmp = WriteTemporaryBeside(target, bytes, err);
  if (tmp.empty()) return err;
  if (exists) ::chmod(tmp.c_str(), st.st_mode & 07777);
  return ReplaceWithTemporary(tmp, target);
}

}  // namespace zavplat
