// Replacing a file through a temporary file beside it, and the clearing
// of the temporary files that killed saves left. Needs no display.
#include <string>

#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utime.h>

#include "ReplaceFile.h"
#include "TemporaryFiles.h"
#include "TestHarness.h"

using namespace FX;

namespace {

class ReplaceFileTest : public ::testing::Test {
protected:
  qgtest::TempDir dir;
  static mode_t modeOf(const char* path) {
    struct stat st;
    return stat(path, &st) == 0 ? (st.st_mode & 07777) : 0;
  }
  // Files in the working directory other than the ones named.
  static int leftovers() {
    int n = 0;
    FXString* names = nullptr;
    const FXint count = FXDir::listFiles(names, ".", "*", FXDir::AllFiles | FXDir::HiddenFiles);
    for (FXint k = 0; k < count; ++k)
      if (names[k] != "." && names[k] != ".." && names[k] != "s.ini" && names[k] != "link.ini" && names[k] != "ro")
        ++n;
    delete[] names;
    return n;
  }
};

TEST_F(ReplaceFileTest, WritesANewFileAndReplacesAnOldOneKeepingItsMode) {
  ASSERT_TRUE(ReplaceFile::replaceFile("s.ini", "<a>1\n"));
  EXPECT_EQ(qgtest::readFile("s.ini"), "<a>1\n");
  const mode_t mask = umask(0);
  umask(mask);
  EXPECT_EQ(modeOf("s.ini"), 0666 & ~mask);

  chmod("s.ini", 0640);
  ASSERT_TRUE(ReplaceFile::replaceFile("s.ini", "<b>2\n"));
  EXPECT_EQ(qgtest::readFile("s.ini"), "<b>2\n");
  EXPECT_EQ(modeOf("s.ini"), 0640u);

  // Bytes are written as they are, null bytes included.
  const char bytes[] = {'B', 'M', 0, 1, 0, '\n'};
  ASSERT_TRUE(ReplaceFile::replaceFile("s.ini", bytes, sizeof bytes));
  EXPECT_EQ(qgtest::readFile("s.ini"), std::string(bytes, sizeof bytes));
  EXPECT_EQ(modeOf("s.ini"), 0640u);
  EXPECT_EQ(leftovers(), 0);
}

TEST_F(ReplaceFileTest, AFailedWriteLeavesThePreviousFile) {
  qgtest::writeFile("s.ini", "old\n");
  EXPECT_FALSE(ReplaceFile::replaceFile("missing-dir/s.ini", "new\n"));
  EXPECT_FALSE(ReplaceFile::replaceFile("", "new\n"));
  EXPECT_FALSE(ReplaceFile::replaceFile("s.ini/inside.ini", "new\n"));  // a file where a directory should be
  // A directory where the file should be.
  mkdir("ro", 0755);
  EXPECT_FALSE(ReplaceFile::replaceFile("ro", "new\n"));
  if (geteuid() != 0) {  // root may write anything
    chmod("s.ini", 0444);
    EXPECT_FALSE(ReplaceFile::replaceFile("s.ini", "new\n"));
    chmod("s.ini", 0644);
    chmod("ro", 0555);
    EXPECT_FALSE(ReplaceFile::replaceFile("ro/s.ini", "new\n"));
    chmod("ro", 0755);
  }
  EXPECT_EQ(qgtest::readFile("s.ini"), "old\n");
  EXPECT_EQ(leftovers(), 0);
}

TEST_F(ReplaceFileTest, ASymbolicLinkKeepsPointingAtItsFile) {
  qgtest::writeFile("s.ini", "old\n");
  ASSERT_EQ(symlink("s.ini", "link.ini"), 0);
  ASSERT_TRUE(ReplaceFile::replaceFile("link.ini", "new\n"));
  struct stat st;
  ASSERT_EQ(lstat("link.ini", &st), 0);
  EXPECT_TRUE(S_ISLNK(st.st_mode));
  EXPECT_EQ(qgtest::readFile("s.ini"), "new\n");
  EXPECT_EQ(leftovers(), 0);
}

// A save killed while it wrote left its hidden temporary file beside the
// target for ever. The next save of the same target removes such files at
// once: no save holds them. The files that saves in progress hold, an
// empty one just made, and other files are never touched.
TEST_F(ReplaceFileTest, TemporaryFilesOfAKilledSaveGoWithTheNextSave) {
  using savetemporaries::SaveTemporary;
  const std::string half = "<version>2.81\n<width>9";
  SaveTemporary killedNow(".s.ini.XXXXXX", half, 0, false);
  SaveTemporary killedBeforeWriting(".s.ini.XXXXXX", "", 120, false);
  SaveTemporary killedLongAgo(".s.ini.XXXXXX", half, 86400, false);
  SaveTemporary justMade(".s.ini.XXXXXX", "", 0, false);
  SaveTemporary beingWritten(".s.ini.XXXXXX", half, 0, true);
  SaveTemporary slowSave(".s.ini.XXXXXX", half, 120, true);
  SaveTemporary otherTarget(".s.ini.bak.XXXXXX", half, 120, false);
  SaveTemporary otherTarget2(".t.ini.XXXXXX", half, 120, false);
  qgtest::writeFile(".s.ini.12345", "");   // five characters: not a temporary file
  qgtest::writeFile(".s.ini.12345!", "");  // not letters and digits
  mkdir(".s.ini.Dir123", 0755);
  ASSERT_EQ(symlink("s.ini", ".s.ini.Link12"), 0);
  for (const char* name : {".s.ini.12345", ".s.ini.12345!", ".s.ini.Dir123"}) {
    struct utimbuf times;
    times.actime = times.modtime = time(nullptr) - 120;
    utime(name, &times);
  }

  ASSERT_TRUE(ReplaceFile::replaceFile("s.ini", "<a>1\n"));
  for (const SaveTemporary* gone : {&killedNow, &killedBeforeWriting, &killedLongAgo})
    EXPECT_FALSE(qgtest::fileExists(gone->name())) << gone->name();
  for (const std::string& kept : {justMade.name(), beingWritten.name(), slowSave.name(), otherTarget.name(),
                                  otherTarget2.name(), std::string(".s.ini.12345"), std::string(".s.ini.12345!"),
                                  std::string(".s.ini.Dir123")})
    EXPECT_TRUE(qgtest::fileExists(kept)) << kept;
  struct stat st;
  EXPECT_EQ(lstat(".s.ini.Link12", &st), 0);
  EXPECT_EQ(qgtest::readFile("s.ini"), "<a>1\n");
  EXPECT_EQ(qgtest::readFile(beingWritten.name()), half);

  // Through a path with a directory, the temporary files of that directory.
  mkdir("sub", 0755);
  SaveTemporary below("sub/.d.qwr.XXXXXX", half, 0, false);
  ASSERT_TRUE(ReplaceFile::replaceFile("sub/d.qwr", "<a>1\n"));
  EXPECT_FALSE(qgtest::fileExists(below.name()));
}

// A save really killed while it writes: its temporary file stays, and the
// next save removes it. The save is killed once its file has content
// and before it has taken the target's place (a few tries may be needed
// to find that moment).
TEST_F(ReplaceFileTest, ASaveKilledWhileItWritesLeavesNothingAfterTheNextSave) {
  const std::string big(64 << 20, 'x');
  std::string left;
  for (int attempt = 0; attempt < 20 && left.empty(); ++attempt) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) _exit(ReplaceFile::replaceFile("big.ini", big.c_str()) ? 0 : 1);
    while (left.empty() && waitpid(child, nullptr, WNOHANG) == 0) {
      FXString* names = nullptr;
      const FXint count = FXDir::listFiles(names, ".", ".big.ini.*", FXDir::AllFiles | FXDir::HiddenFiles);
      for (FXint k = 0; k < count && left.empty(); ++k) {
        struct stat st;
        if (stat(names[k].text(), &st) == 0 && st.st_size > 0) {
          kill(child, SIGKILL);
          left = names[k].text();
        }
      }
      delete[] names;
    }
    waitpid(child, nullptr, 0);
    if (!left.empty() && !qgtest::fileExists(left)) left.clear();  // it had taken its place already
  }
  ASSERT_FALSE(left.empty()) << "no save was caught while it wrote";
  ASSERT_TRUE(ReplaceFile::replaceFile("big.ini", "<a>1\n"));
  EXPECT_FALSE(qgtest::fileExists(left));
  EXPECT_EQ(qgtest::readFile("big.ini"), "<a>1\n");
  EXPECT_EQ(leftovers(), 1);  // big.ini
}

TEST_F(ReplaceFileTest, TemporaryFileNames) {
  // The settings file's name begins with a dot itself.
  EXPECT_TRUE(ReplaceFile::isTemporaryFileOf("..Quillgrid.ini.a1B2c3", ".Quillgrid.ini"));
  EXPECT_TRUE(ReplaceFile::isTemporaryFileOf(".data.qwr.XXXXXX", "data.qwr"));
  for (const char* other : {"..Quillgrid.ini.a1B2c", "..Quillgrid.ini.a1B2c34", ".Quillgrid.ini.a1B2c3", "..Quillgrid.ini",
                            "..Quillgrid.ini.a1B-c3", "..Quillgrid.inix.a1B2c3", "..Quillgrid.ini.a1B2c3~"})
    EXPECT_FALSE(ReplaceFile::isTemporaryFileOf(other, ".Quillgrid.ini")) << other;
  EXPECT_FALSE(ReplaceFile::isTemporaryFileOf("..abcdef", ""));
}

}  // namespace
