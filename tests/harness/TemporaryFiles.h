// Temporary files of saves, as a save killed mid-write leaves them behind
// or as a save in progress holds them, for the tests of their clearing.
#ifndef QUILLGRID_TESTS_TEMPORARYFILES_H
#define QUILLGRID_TESTS_TEMPORARYFILES_H

#include <gtest/gtest.h>

#include <ctime>
#include <string>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#include <utime.h>

namespace savetemporaries {

// A file made from a mkstemp pattern ("dir/.name.XXXXXX"), holding the
// content, last changed ageSeconds ago; a locked one is held locked, as
// the save that writes it holds it, while the object lives. The system
// lets go of a killed save's lock: an unlocked file with content is what
// such a save leaves.
class SaveTemporary {
public:
  SaveTemporary(const std::string& pattern, const std::string& content, int ageSeconds, bool locked)
      : name_(pattern) {
    fd_ = mkstemp(&name_[0]);
    EXPECT_GE(fd_, 0) << pattern;
    if (fd_ < 0) return;
    if (locked) {
      EXPECT_EQ(flock(fd_, LOCK_EX), 0);
    }
    EXPECT_EQ(write(fd_, content.data(), content.size()), (ssize_t)content.size());
    struct utimbuf times;
    times.actime = times.modtime = time(nullptr) - ageSeconds;
    utime(name_.c_str(), &times);
    if (!locked) {
      close(fd_);
      fd_ = -1;
    }
  }
  ~SaveTemporary() {
    if (fd_ >= 0) close(fd_);
  }
  SaveTemporary(const SaveTemporary&) = delete;
  SaveTemporary& operator=(const SaveTemporary&) = delete;
  const std::string& name() const { return name_; }

private:
  std::string name_;
  int fd_ = -1;
};

}  // namespace savetemporaries

#endif
