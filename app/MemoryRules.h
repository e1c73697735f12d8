// The memory this process may still take, without widgets: the smallest of
// what the machine has available, what each memory control group the
// process is in leaves below its limit (cgroup v1 and v2), and what the
// process's own limits (address space, data) leave. A picture whose
// buffers need more is refused before it is loaded: past a control
// group's limit the system ends the program, past its own limits the
// memory is refused. The files these figures come from are read below a
// root directory, so that tests can lay them out themselves.
#ifndef QUILLGRID_MEMORYRULES_H
#define QUILLGRID_MEMORYRULES_H

#include <string>
#include <vector>

namespace MemoryRules {

// A figure that is not known (no such file, no limit set).
const long long UNKNOWN = -1;

// "MemAvailable:" of the text of /proc/meminfo, in bytes.
long long memAvailable(const std::string& meminfo);

// A field of the text of /proc/self/status given in kB ("VmSize:",
// "VmData:"), in bytes.
long long statusBytes(const std::string& status, const std::string& field);

// The value of a "name value" line of a memory.stat file.
long long statValue(const std::string& stat, const std::string& name);

// What a cgroup v1 memory group leaves, from the texts of its
// memory.limit_in_bytes, memory.usage_in_bytes and memory.stat: the limit
// less the usage, where the file cache the system drops first
// (total_inactive_file) is not counted as used; never below 0. UNKNOWN
// without a limit (the largest figure the kernel gives means none).
long long cgroupV1Left(const std::string& limit, const std::string& usage, const std::string& stat);
// The same for a cgroup v2 group, from its memory.max ("max": no limit),
// memory.current and memory.stat (inactive_file).
long long cgroupV2Left(const std::string& max, const std::string& current, const std::string& stat);

// The process's control groups as the text of /proc/self/cgroup names
// them: the path of its group in the v1 hierarchy with the memory
// controller, and in the v2 hierarchy (empty when there is none).
struct ProcessGroups {
  std::string v1Memory, v2;
};
ProcessGroups processGroups(const std::string& procSelfCgroup);

// A mounted control group hierarchy, from the text of
// /proc/self/mountinfo: the part of the hierarchy mounted (its root) and
// where; version 1 for a v1 hierarchy with the memory controller, 2 for
// the v2 hierarchy. Other mounts are left out.
struct GroupMount {
  std::string root, mountPoint;
  int version;
};
std::vector<GroupMount> groupMounts(const std::string& mountinfo);

// The directories of the memory control groups of the process, each with
// its hierarchy's version: its own group first, then each parent up to the
// top of the mount, for each hierarchy; the mount points are taken below
// fsRoot.
struct GroupDirectory {
  std::string path;
  int version;
};
std::vector<GroupDirectory> groupDirectories(const std::string& procSelfCgroup, const std::string& mountinfo,
                                             const std::string& fsRoot);

// What one limit of the process leaves: the limit less what is in use;
// UNKNOWN when there is no limit (negative, or RLIM_INFINITY) or the use is
// not known. Never below 0.
long long ownLimitLeft(unsigned long long limit, long long inUse);

// The smallest of the figures that are known; UNKNOWN when none is.
long long smallestKnown(const std::vector<long long>& figures);

// The process's own limits (RLIMIT_AS, RLIMIT_DATA; RLIM_INFINITY for
// none).
struct OwnLimits {
  unsigned long long addressSpace, data;
};
OwnLimits ownLimits();

// The memory the process may still take, in bytes: the smallest of what
// the machine (fsRoot/proc/meminfo), each of its memory control groups
// (found through fsRoot/proc/self/cgroup and fsRoot/proc/self/mountinfo)
// and its own limits (against fsRoot/proc/self/status) leave. UNKNOWN when
// no figure is known.
long long memoryLeft(const std::string& fsRoot, const OwnLimits& limits);

}  // namespace MemoryRules

#endif
