// The memory the process may still take: the machine's, its control
// groups' and its own limits' figures, read from the system's files.
#include "MemoryRules.h"

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include <sys/resource.h>

namespace MemoryRules {

namespace {

// Limits at or beyond this stand for none: cgroup v1 reports "no limit" as
// the largest page count in bytes (9223372036854771712).
const long long NO_LIMIT = 1LL << 62;

// The whole text of a file (the system's files report no size), empty when
// it cannot be read.
std::string fileText(const std::string& path) {
  std::ifstream in(path.c_str());
  if (!in) return std::string();
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// A whole decimal number at the start of the text (blanks around it and a
// line end after it allowed); UNKNOWN when there is none.
long long number(const std::string& text) {
  const char* p = text.c_str();
  char* end = nullptr;
  errno = 0;
  const long long v = std::strtoll(p, &end, 10);
  if (end == p || errno == ERANGE) return UNKNOWN;
  while (*end == ' ' || *end == '\t' || *end == '\n') ++end;
  return *end == '\0' && v >= 0 ? v : UNKNOWN;
}

// The text after "name" at the start of a line, up to the line's end.
bool lineValue(const std::string& text, const std::string& name, std::string* value) {
  for (size_t at = 0; at < text.size();) {
    const size_t end = text.find('\n', at);
    const size_t stop = end == std::string::npos ? text.size() : end;
    if (text.compare(at, name.size(), name) == 0) {
      *value = text.substr(at + name.size(), stop - at - name.size());
      return true;
    }
    at = stop + 1;
  }
  return false;
}

// A "name:  123 kB" line, in bytes.
long long kilobytesLine(const std::string& text, const std::string& name) {
  std::string value;
  if (!lineValue(text, name, &value)) return UNKNOWN;
  const size_t unit = value.rfind("kB");
  if (unit == std::string::npos) return UNKNOWN;
  const long long kb = number(value.substr(0, unit));
  return kb == UNKNOWN ? UNKNOWN : kb * 1024;
}

long long leftBelow(long long limit, long long used, long long reclaimable) {
  if (limit == UNKNOWN || limit >= NO_LIMIT || used == UNKNOWN) return UNKNOWN;
  if (reclaimable != UNKNOWN && reclaimable <= used) used -= reclaimable;
  return limit > used ? limit - used : 0;
}

std::vector<std::string> split(const std::string& text, char separator) {
  std::vector<std::string> parts;
  std::string part;
  std::istringstream in(text);
  while (std::getline(in, part, separator)) parts.push_back(part);
  return parts;
}

bool listHas(const std::string& list, const std::string& item) {
  for (const std::string& s : split(list, ','))
    if (s == item) return true;
  return false;
}

// A path of mountinfo, where a blank, tab, line feed and backslash stand
// as three octal digits after a backslash.
std::string unescaped(const std::string& s) {
  std::string out;
  for (size_t i = 0; i < s.size(); ++i) {
    if (s[i] == '\\' && i + 3 < s.size() && s[i + 1] >= '0' && s[i + 1] <= '3' && s[i + 2] >= '0' &&
        s[i + 2] <= '7' && s[i + 3] >= '0' && s[i + 3] <= '7') {
      out += (char)((s[i + 1] - '0') * 64 + (s[i + 2] - '0') * 8 + (s[i + 3] - '0'));
      i += 3;
    } else {
      out += s[i];
    }
  }
  return out;
}

// The path of a group below the part of its hierarchy a mount shows;
// false when the group lies outside it.
bool pathBelow(const std::string& group, const std::string& root, std::string* below) {
  if (root == "/") {
    *below = group == "/" ? std::string() : group;
    return true;
  }
  if (group.compare(0, root.size(), root) != 0 || (group.size() > root.size() && group[root.size()] != '/'))
    return false;
  *below = group.substr(root.size());
  return true;
}

// What the group in dir leaves, by the files of its version.
long long groupLeft(const GroupDirectory& group) {
  const std::string& d = group.path;
  if (group.version == 1)
    return cgroupV1Left(fileText(d + "/memory.limit_in_bytes"), fileText(d + "/memory.usage_in_bytes"),
                        fileText(d + "/memory.stat"));
  return cgroupV2Left(fileText(d + "/memory.max"), fileText(d + "/memory.current"), fileText(d + "/memory.stat"));
}

}  // namespace

long long memAvailable(const std::string& meminfo) { return kilobytesLine(meminfo, "MemAvailable:"); }

long long statusBytes(const std::string& status, const std::string& field) { return kilobytesLine(status, field); }

long long statValue(const std::string& stat, const std::string& name) {
  std::string value;
  return lineValue(stat, name + " ", &value) ? number(value) : UNKNOWN;
}

long long cgroupV1Left(const std::string& limit, const std::string& usage, const std::string& stat) {
  long long reclaimable = statValue(stat, "total_inactive_file");
  if (reclaimable == UNKNOWN) reclaimable = statValue(stat, "inactive_file");
  return leftBelow(number(limit), number(usage), reclaimable);
}

long long cgroupV2Left(const std::string& max, const std::string& current, const std::string& stat) {
  return leftBelow(number(max), number(current), statValue(stat, "inactive_file"));
}

ProcessGroups processGroups(const std::string& procSelfCgroup) {
  ProcessGroups groups;
  for (const std::string& line : split(procSelfCgroup, '\n')) {
    // hierarchy-ID:controller-list:path (the path may hold ':')
    const size_t first = line.find(':');
    const size_t second = first == std::string::npos ? first : line.find(':', first + 1);
    if (second == std::string::npos) continue;
    const std::string id = line.substr(0, first), controllers = line.substr(first + 1, second - first - 1);
    const std::string path = line.substr(second + 1);
    if (path.empty() || path[0] != '/') continue;
    if (id == "0" && controllers.empty())
      groups.v2 = path;
    else if (listHas(controllers, "memory"))
      groups.v1Memory = path;
  }
  return groups;
}

std::vector<GroupMount> groupMounts(const std::string& mountinfo) {
  std::vector<GroupMount> mounts;
  for (const std::string& line : split(mountinfo, '\n')) {
    // ID parent major:minor root mount-point options [optional...] - type source super-options
    std::vector<std::string> f;
    for (const std::string& w : split(line, ' '))
      if (!w.empty()) f.push_back(w);
    size_t dash = 6;
    while (dash < f.size() && f[dash] != "-") ++dash;
    if (f.size() < 5 || dash + 1 >= f.size()) continue;
    const std::string& type = f[dash + 1];
    const std::string superOptions = dash + 3 < f.size() ? f[dash + 3] : std::string();
    int version = 0;
    if (type == "cgroup2") version = 2;
    if (type == "cgroup" && listHas(superOptions, "memory")) version = 1;
    if (version) mounts.push_back({unescaped(f[3]), unescaped(f[4]), version});
  }
  return mounts;
}

std::vector<GroupDirectory> groupDirectories(const std::string& procSelfCgroup, const std::string& mountinfo,
                                             const std::string& fsRoot) {
  const ProcessGroups groups = processGroups(procSelfCgroup);
  std::vector<GroupDirectory> dirs;
  for (int version : {1, 2}) {
    const std::string& group = version == 1 ? groups.v1Memory : groups.v2;
    if (group.empty()) continue;
    for (const GroupMount& m : groupMounts(mountinfo)) {
      std::string below;
      if (m.version != version || !pathBelow(group, m.root, &below)) continue;
      const std::string top = fsRoot + (m.mountPoint == "/" ? std::string() : m.mountPoint);
      // The group's own directory, then each parent up to the mount's top.
      for (;;) {
        dirs.push_back({top + below, version});
        if (below.empty()) break;
        below = below.substr(0, below.rfind('/'));
      }
      break;  // one mount of a hierarchy is enough
    }
  }
  return dirs;
}

long long ownLimitLeft(unsigned long long limit, long long inUse) {
  if (limit == (unsigned long long)RLIM_INFINITY || limit >= (unsigned long long)NO_LIMIT || inUse == UNKNOWN)
    return UNKNOWN;
  return (long long)limit > inUse ? (long long)limit - inUse : 0;
}

long long smallestKnown(const std::vector<long long>& figures) {
  long long smallest = UNKNOWN;
  for (long long f : figures)
    if (f != UNKNOWN && (smallest == UNKNOWN || f < smallest)) smallest = f;
  return smallest;
}

OwnLimits ownLimits() {
  OwnLimits own = {(unsigned long long)RLIM_INFINITY, (unsigned long long)RLIM_INFINITY};
  struct rlimit r;
  if (getrlimit(RLIMIT_AS, &r) == 0) own.addressSpace = r.rlim_cur;
  if (getrlimit(RLIMIT_DATA, &r) == 0) own.data = r.rlim_cur;
  return own;
}

long long memoryLeft(const std::string& fsRoot, const OwnLimits& limits) {
  std::vector<long long> figures;
  figures.push_back(memAvailable(fileText(fsRoot + "/proc/meminfo")));
  for (const GroupDirectory& d :
       groupDirectories(fileText(fsRoot + "/proc/self/cgroup"), fileText(fsRoot + "/proc/self/mountinfo"), fsRoot))
    figures.push_back(groupLeft(d));
  const std::string status = fileText(fsRoot + "/proc/self/status");
  figures.push_back(ownLimitLeft(limits.addressSpace, statusBytes(status, "VmSize:")));
  figures.push_back(ownLimitLeft(limits.data, statusBytes(status, "VmData:")));
  return smallestKnown(figures);
}

}  // namespace MemoryRules
