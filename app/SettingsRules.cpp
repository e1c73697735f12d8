// Lines of the settings and data files: splitting, value reading, line
// building and the safe replacement of a file on disk.
#include "SettingsRules.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "Globals.h"
#include "Utilities_lom2.h"

using namespace FX;

namespace SettingsRules {

const char* const XY_VALUES_TEXT_KEY = "xyValuesText";
const char* const LMP_VALUES_TEXT_KEY = "LMPValuesText";

namespace {

// The widest coordinate and size an X window can have.
const int X_COORDINATE_MIN = -32768;
const int X_COORDINATE_MAX = 32767;
const int MIN_WINDOW_SIZE = 400;

int clampToInt(long long v) {
  if (v < INT_MIN) return INT_MIN;
  if (v > INT_MAX) return INT_MAX;
  return static_cast<int>(v);
}

// Reads one "%d" at p, as sscanf would (leading white space skipped);
// false when no number stands there. p moves past what was read.
bool scanInt(const char*& p, int& out) {
  char* end = nullptr;
  errno = 0;
  const long long v = std::strtoll(p, &end, 10);
  if (end == p) return false;
  out = clampToInt(errno == ERANGE ? (v < 0 ? LLONG_MIN : LLONG_MAX) : v);
  p = end;
  return true;
}

// Reads one "%lf" at p, as sscanf would.
bool scanReal(const char*& p, double& out) {
  char* end = nullptr;
  const double v = std::strtod(p, &end);
  if (end == p) return false;
  out = v;
  p = end;
  return true;
}

bool isBlank(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }

// The blank-separated words of a text, at most max of them.
int words(const FXString& text, FXString* out, int max) {
  int n = 0;
  const char* p = text.text();
  while (*p && n < max) {
    while (*p && isBlank(*p)) ++p;
    if (!*p) break;
    const char* start = p;
    while (*p && !isBlank(*p)) ++p;
    out[n++] = FXString(start, static_cast<FXint>(p - start));
  }
  return n;
}

bool hasLineBreak(const FXString& text) { return text.find('\n') >= 0 || text.find('\r') >= 0; }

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

bool isTableTextKey(const FXString& key) {
  return key == FXString("<") + XY_VALUES_TEXT_KEY + ">" || key == FXString("<") + LMP_VALUES_TEXT_KEY + ">";
}

FXString escapedCell(const FXString& cell) {
  FXString s;
  for (FXint i = 0; i < cell.length(); ++i) {
    switch (cell[i]) {
      case '\\':
        s += "\\\\";
        break;
      case '\t':
        s += "\\t";
        break;
      case '\n':
        s += "\\n";
        break;
      case '\r':
        s += "\\r";
        break;
      default:
        s += cell[i];
    }
  }
  return s;
}

// One cell of a table-text line, from p up to the next tab or the end,
// with the escapes of escapedCell undone (a backslash before any other
// character, or at the end, stands for itself); p is left on that tab or
// the end. False, and the rest of the line not read, as soon as the cell
// is longer than max bytes: a line may hold megabytes in one cell.
bool unescapedCell(const char*& p, const char* end, size_t max, FXString& cell) {
  std::string s;
  for (; p < end && *p != '\t'; ++p) {
    if (s.size() >= max) return false;
    char c = *p;
    if (c == '\\' && p + 1 < end) {
      switch (p[1]) {
        case '\\':
          break;
        case 't':
          c = '\t';
          break;
        case 'n':
          c = '\n';
          break;
        case 'r':
          c = '\r';
          break;
        default:
          s += c;
          continue;
      }
      ++p;
    }
    s += c;
  }
  cell = FXString(s.data(), static_cast<FXint>(s.size()));
  return true;
}

}  // namespace

Line splitLine(const FXString& text) {
  Line line;
  const FXint gt = text.find('>');
  if (gt < 0) {
    line.key = text + ">";
  } else {
    line.key = text.left(gt + 1);
    line.value = text.mid(gt + 1, text.length() - gt - 1);
  }
  line.key.substitute("<_", "<");
  if (line.value.length() > Utilities_lom2::MAX_SHOWN_TEXT_BYTES && !isTableTextKey(line.key))
    line.value = FXString::null;
  return line;
}

int toInt(const FXString& value) {
  const char* p = value.text();
  int v = 0;
  return scanInt(p, v) ? v : 0;
}

bool toFlag(const FXString& value) { return toInt(value) == 1; }

double toReal(const FXString& value) { return FXDoubleVal(value); }

int inRangeOr(int value, int lo, int hi, int fallback) { return value >= lo && value <= hi ? value : fallback; }

int windowSize(int value, int fallback) { return inRangeOr(value, MIN_WINDOW_SIZE, X_COORDINATE_MAX, fallback); }

int windowPosition(int value, int fallback) {
  return inRangeOr(value, X_COORDINATE_MIN, X_COORDINATE_MAX, fallback);
}

FXString oneLine(const FXString& value) {
  FXString s(value);
  s.substitute('\n', ' ');
  s.substitute('\r', ' ');
  return s;
}

FXString line(const char* key, const FXString& value) { return FXString("<") + key + ">" + oneLine(value) + "\n"; }

FXString line(const char* key, int value) { return FXStringFormat("<%s>%d\n", key, value); }

FXString zoneMarkerLine(int index, double x) {
  // Six decimals as ever where they give the limit back exactly, else as
  // many as it takes (a reader of "%lf" takes any number of them).
  FXString number;
  for (int decimals = 6; decimals <= 16; ++decimals) {
    number = FXStringFormat("%.*le", decimals, x);
    if (std::strtod(number.text(), nullptr) == x) break;
  }
  return FXStringFormat("<fitPlotZoneMarkers_real_x>%d %s\n", index, number.text());
}

FXString fitOrderLine(int index, int order) { return FXStringFormat("<fit_order>%d %d\n", index, order); }

FXString curveColorLine(FXColor color) {
  return FXStringFormat("<curve_color>%d %d %d\n", FXREDVAL(color), FXGREENVAL(color), FXBLUEVAL(color));
}

FXString tableRowLine(const char* key, int row, const FXString* cells, int n) {
  FXString s = FXStringFormat("<%s>%d", key, row);
  for (int i = 0; i < n; ++i) s += " " + oneLine(cells[i]);
  return s + "\n";
}

bool tableRowLineKeeps(int row, const FXString* cells, int n) {
  enum { MAX_CELLS = 8 };
  if (n < 1 || n > MAX_CELLS) return false;
  const FXString value = splitLine(tableRowLine("k", row, cells, n).before('\n')).value;
  int r = -1;
  FXString back[MAX_CELLS];
  if (!tableRow(value, n, r, back) || r != row) return false;
  for (int i = 0; i < n; ++i)
    if (back[i] != cells[i] || cells[i].find(',') >= 0) return false;
  return true;
}

FXString tableTextLine(const char* key, int row, const FXString* cells, int n) {
  FXString s = FXStringFormat("<%s>%d", key, row);
  for (int i = 0; i < n; ++i) s += "\t" + escapedCell(cells[i]);
  return s + "\n";
}

FXString recentFileLine(const FXString& tag, int index, const FXString& path) {
  if (path.empty() || hasLineBreak(path)) return FXString::null;
  return FXStringFormat("<%s>%d %s\n", tag.text(), index, path.text());
}

bool zoneMarker(const FXString& value, int& index, double& x) {
  const char* p = value.text();
  int i = 0;
  double v = 0.0;
  if (!scanInt(p, i) || !scanReal(p, v)) return false;
  if (i < 0 || i > 5 || !std::isfinite(v)) return false;
  index = i;
  x = v;
  return true;
}

FitOrderEffect fitOrder(const FXString& value, int& index, int& order) {
  const char* p = value.text();
  int i = 0, n = 0;
  if (scanInt(p, i)) scanInt(p, n);
  if (i < 0 || i > 5) return FIT_ORDER_ALL_ONES;
  index = i;
  order = n >= 1 && n <= 15 ? n : 2;
  return FIT_ORDER_SET;
}

bool curveColor(const FXString& value, FXColor& color) {
  const char* p = value.text();
  int rgb[3] = {0, 0, 0};
  for (int& channel : rgb)
    if (!scanInt(p, channel)) return false;
  color = FXRGB(rgb[0] & 255, rgb[1] & 255, rgb[2] & 255);
  return true;
}

bool tableRow(const FXString& value, int n, int& row, FXString* cells) {
  enum { MAX_CELLS = 8 };
  if (n < 1 || n > MAX_CELLS) return false;
  const char* p = value.text();
  int r = 0;
  if (!scanInt(p, r)) return false;
  for (int i = 0; i < n; ++i) {
    double ignored = 0.0;
    if (!scanReal(p, ignored)) return false;
  }
  FXString w[MAX_CELLS + 1];
  if (words(value, w, n + 1) < n + 1) return false;
  row = r;
  for (int i = 0; i < n; ++i) cells[i] = w[i + 1];
  return true;
}

bool tableText(const FXString& value, int n, int& row, FXString* cells) {
  enum { MAX_CELLS = 8 };
  if (n < 1 || n > MAX_CELLS) return false;
  const char* p = value.text();
  const char* const end = p + value.length();
  const char* const tab = std::find(p, end, '\t');
  int r = 0;
  if (!scanInt(p, r) || p != tab) return false;
  FXString read[MAX_CELLS];
  for (int i = 0; i < n && p < end; ++i) {
    ++p;  // the tab before the cell
    if (!unescapedCell(p, end, Utilities_lom2::MAX_SHOWN_TEXT_BYTES, read[i])) return false;
  }
  row = r;
  for (int i = 0; i < n; ++i) cells[i] = read[i];
  return true;
}

bool recentFile(const FXString& value, int& index, FXString& path) {
  FXString s(value);
  s.trim();
  const FXint blank = s.find(' ');
  const int i = toInt(blank < 0 ? s : s.left(blank));
  const FXString p = blank < 0 ? FXString::null : s.mid(blank + 1, s.length() - blank - 1);
  if (i < 0 || i > 9 || p.empty()) return false;
  index = i;
  path = p;
  return true;
}

int searchLengthButton(int length) {
  for (int i = 0; i < NUM_SEARCH_LENGTHS; ++i)
    if (SEARCH_LENGTHS[i] == length) return i;
  return 2;
}

int colorDiffButton(int tolerance) {
  for (int i = 0; i < NUM_COLOR_DIFFS; ++i)
    if (COLOR_DIFFS[i] == tolerance) return i;
  return 1;
}

bool numberText(const FXString& value, FXString& text) {
  FXString s(value);
  s.trim();
  if (s.empty()) return false;
  FXString dotted(s);
  dotted.substitute(',', '.');
  for (FXint i = 0; i < dotted.length(); ++i)
    if (!std::strchr("0123456789+-.eE", dotted[i])) return false;
  char* end = nullptr;
  const double v = std::strtod(dotted.text(), &end);
  if (*end != '\0' || !std::isfinite(v)) return false;
  text = s;
  return true;
}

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

bool replaceFile(const FXString& path, const FXString& text) {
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
  const char* p = text.text();
  size_t left = static_cast<size_t>(text.length());
  while (!error && left > 0) {
    const ssize_t n = write(fd, p, left);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      error = n < 0 ? errno : ENOSPC;
      break;
    }
    p += n;
    left -= static_cast<size_t>(n);
  }
  if (!error && fsync(fd) != 0) error = errno;
  if (close(fd) != 0 && !error) error = errno;
  if (!error && rename(temp.c_str(), target.text()) != 0) error = errno;
  if (error) unlink(temp.c_str());
  if (held >= 0) close(held);
  errno = error;
  return !error;
}

}  // namespace SettingsRules
