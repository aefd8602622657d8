#include "common/descriptor.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

int open_descriptor(const std::string& path, int flags) {
  const int opened = open(path.c_str(), flags, 0666);
  if (opened == no_descriptor || opened > STDERR_FILENO) return opened;

  const int moved = fcntl(opened, F_DUPFD, STDERR_FILENO + 1);
  close(opened);
  // A limit that allows only the standard streams makes fcntl say EINVAL.
  if (moved == no_descriptor) errno = EMFILE;
  return moved;
}

bool write_all(int descriptor, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t count = write(descriptor, bytes.data(), bytes.size());
    if (count < 0 && errno != EINTR) return false;
    if (count > 0) bytes.remove_prefix(static_cast<std::size_t>(count));
  }
  return true;
}

bool cut_back(int descriptor, std::size_t length) {
  const auto end = static_cast<off_t>(length);
  struct stat file = {};
  if (fstat(descriptor, &file) != 0) return false;
  // EINVAL: this kind of file cannot be cut.
  return file.st_size <= end || ftruncate(descriptor, end) == 0 || errno == EINVAL;
}

bool is_directory(const std::string& path) {
  struct stat file = {};
  return stat(path.c_str(), &file) == 0 && S_ISDIR(file.st_mode);
}

Shared shared_with(const std::string& path, int descriptor) {
  struct stat named = {};
  if (stat(path.c_str(), &named) != 0) {
    const bool missing = errno == ENOENT || errno == ENOTDIR;
    // No name that ends in a slash opens for writing, and the open has its own cause to give.
    return missing || path.ends_with('/') ? Shared::nothing : Shared::unknown;
  }
  struct stat opened = {};
  if (fstat(descriptor, &opened) != 0) return Shared::unknown;
  if (named.st_dev != opened.st_dev || named.st_ino != opened.st_ino) return Shared::nothing;
  if (S_ISREG(opened.st_mode)) return Shared::regular_file;
  return S_ISFIFO(opened.st_mode) ? Shared::pipe : Shared::nothing;
}

std::string stream_name(int descriptor) {
  if (const char* terminal = ttyname(descriptor)) return terminal;
  return "/proc/" + std::to_string(getpid()) + "/fd/" + std::to_string(descriptor);
}
