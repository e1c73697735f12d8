// Safe replacement of a file on disk through a locked temporary file
// beside it, and the clearing of such files that killed saves left.
#include "ReplaceFile.h"

#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <ctime>
#include <string>

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace FX;

namespace ReplaceFile {

namespace {

// mkstemp's "XXXXXX".
const int TEMPORARY_SUFFIX_LENGTH = 6;
// A save holds an exclusive lock on its temporary file from just after it
// has made it until the file has taken the target's place; the system
// lets go of the lock when the saving process ends, however it ends. An
// empty temporary file younger than this may be one whose save has not
// taken its lock yet; where files cannot be locked, any temporary file
// younger than this may be a save in progress (a save takes a fraction of
// a second).
const time_t UNLOCKED_SAVE_SECONDS = 60;

// Whether the temporary file open at fd (with its status st) belongs to no save
// in progress: nobody holds its lock, and it is not an empty one that may
// still be taken.
bool staleTemporaryFile(int fd, const struct stat& st, time_t now) {
  const bool young = st.st_mtime > now - UNLOCKED_SAVE_SECONDS;
  if (flock(fd, LOCK_EX | LOCK_NB) != 0) return errno != EWOULDBLOCK && errno != EINTR && !young;
  return !(young && st.st_size == 0);
}

// Removes the temporary files of target in dir that saves killed before
// they finished left behind: the program's own (its name pattern, a
// regular file of this user) that no running save holds.
void removeStaleTemporaryFiles(const FXString& dir, const FXString& targetName) {
  DIR* d = opendir(dir.text());
  if (!d) return;
  const int errorBefore = errno;
  const time_t now = time(nullptr);
  while (const struct dirent* entry = readdir(d)) {
    const FXString name(entry->d_name);
    if (!isTemporaryFileOf(name, targetName)) continue;
    const FXString path = dir + "/" + name;
    struct stat st, named;
    const auto ours = [](const struct stat& s) { return S_ISREG(s.st_mode) && s.st_uid == geteuid(); };
    if (lstat(path.text(), &named) != 0 || !ours(named)) continue;
    const int flags = O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
    int fd = open(path.text(), O_RDONLY | flags);
    if (fd < 0) fd = open(path.text(), O_WRONLY | flags);
    if (fd < 0) continue;
    // Removed only while the name still stands for the file looked at.
    if (fstat(fd, &st) == 0 && ours(st) && staleTemporaryFile(fd, st, now) && lstat(path.text(), &named) == 0 &&
        named.st_dev == st.st_dev && named.st_ino == st.st_ino)
      unlink(path.text());
    close(fd);
  }
  closedir(d);
  errno = errorBefore;
}

// The file a save of path writes: the one a symbolic link at path names.
// False, with errno set, when that cannot be told.
bool savedFile(const FXString& path, FXString& target) {
  if (path.empty()) {
    errno = ENOENT;
    return false;
  }
  target = path;
  struct stat st;
  if (lstat(path.text(), &st) == 0 && S_ISLNK(st.st_mode)) {
    char* resolved = realpath(path.text(), nullptr);
    if (!resolved) return false;
    target = resolved;
    std::free(resolved);
  }
  return true;
}

FXString directoryOf(const FXString& target) {
  const FXString dir = FXPath::directory(target);
  return dir.empty() ? FXString(".") : dir;
}

}  // namespace

bool isTemporaryFileOf(const FXString& entryName, const FXString& targetName) {
  if (targetName.empty()) return false;
  const FXString prefix = "." + targetName + ".";
  if (entryName.length() != prefix.length() + TEMPORARY_SUFFIX_LENGTH || entryName.left(prefix.length()) != prefix)
    return false;
  for (FXint i = prefix.length(); i < entryName.length(); ++i)
    if (!std::isalnum(static_cast<unsigned char>(entryName[i]))) return false;
  return true;
}

void removeStaleTemporaryFiles(const FXString& path) {
  FXString target;
  if (savedFile(path, target)) removeStaleTemporaryFiles(directoryOf(target), FXPath::name(target));
}

bool replaceFile(const FXString& path, const void* data, std::size_t size) {
  FXString target;
  if (!savedFile(path, target)) return false;
  struct stat st;
  const bool exists = stat(target.text(), &st) == 0;
  if (exists && !S_ISREG(st.st_mode)) {
    errno = S_ISDIR(st.st_mode) ? EISDIR : EINVAL;
    return false;
  }
  if (exists && access(target.text(), W_OK) != 0) return false;
  mode_t mode;
  if (exists) {
    mode = st.st_mode & 07777;
  } else {
    const mode_t mask = umask(0);
    umask(mask);
    mode = 0666 & ~mask;
  }

  const FXString dir = directoryOf(target);
  removeStaleTemporaryFiles(dir, FXPath::name(target));
  const FXString pattern = dir + "/." + FXPath::name(target) + ".XXXXXX";
  std::string temp(pattern.text());
  const int fd = mkstemp(&temp[0]);
  if (fd < 0) return false;
  // The lock says the file is being written, to the saves of other
  // instances that clear away what killed saves left; it is held through
  // a second descriptor until the file has its place. (A file system
  // without locks only delays that clearing.)
  while (flock(fd, LOCK_EX) != 0 && errno == EINTR) {
  }
  const int held = dup(fd);
  // The first failure's reason is the one the caller hears.
  int error = fchmod(fd, mode) == 0 ? 0 : errno;
  const char* p = static_cast<const char*>(data);
  std::size_t left = size;
  while (!error && left > 0) {
    const ssize_t n = write(fd, p, left);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      error = n < 0 ? errno : ENOSPC;
      break;
    }
    p += n;
    left -= static_cast<std::size_t>(n);
  }
  if (!error && fsync(fd) != 0) error = errno;
  if (close(fd) != 0 && !error) error = errno;
  if (!error && rename(temp.c_str(), target.text()) != 0) error = errno;
  if (error) unlink(temp.c_str());
  if (held >= 0) close(held);
  errno = error;
  return !error;
}

bool replaceFile(const FXString& path, const FXString& text) {
  return replaceFile(path, text.text(), static_cast<std::size_t>(text.length()));
}

}  // namespace ReplaceFile
