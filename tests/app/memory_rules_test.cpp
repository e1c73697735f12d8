// The memory the program may take for a picture: the machine's figure,
// the limits of its control groups (v1 and v2) and its own limits, read
// from files laid out under a temporary directory as the system lays them
// out; and the message of a picture refused at the boundary.
#include <gtest/gtest.h>

#include <string>

#include <sys/resource.h>
#include <sys/stat.h>

#include "ImageFileRules.h"
#include "MemoryRules.h"
#include "TestHarness.h"

using namespace MemoryRules;

namespace {

const long long MB = 1024 * 1024;
const unsigned long long NONE = (unsigned long long)RLIM_INFINITY;
const OwnLimits NO_OWN_LIMITS = {NONE, NONE};

// This machine's kind of lay-out: the v1 memory hierarchy and a v2 one
// without the memory controller.
const char* const HYBRID_CGROUP =
    "9:name=systemd:/\n8:pids:/\n4:memory:/box/inner\n3:cpuset:/\n1:cpu,cpuacct:/\n0::/\n";
const char* const HYBRID_MOUNTINFO =
    "22 28 0:21 / /proc rw,relatime - proc proc rw\n"
    "32 23 0:29 / /sys/fs/cgroup rw,relatime - tmpfs tmpfs rw,mode=755\n"
    "33 32 0:30 / /sys/fs/cgroup/cpu,cpuacct rw,relatime - cgroup cgroup rw,cpu,cpuacct\n"
    "36 32 0:33 / /sys/fs/cgroup/memory rw,relatime shared:9 - cgroup cgroup rw,memory\n"
    "42 32 0:39 / /sys/fs/cgroup/unified rw,relatime - cgroup2 cgroup2 rw\n";

// A v2-only machine, the process in a systemd scope.
const char* const V2_CGROUP = "0::/user.slice/app.scope\n";
const char* const V2_MOUNTINFO = "30 23 0:26 / /sys/fs/cgroup rw,nosuid,nodev,noexec - cgroup2 cgroup2 rw,nsdelegate\n";

std::string meminfo(long long availableKb) {
  return "MemTotal:       24682192 kB\nMemFree:         1000000 kB\nMemAvailable:   " +
         std::to_string(availableKb) + " kB\nBuffers:          100 kB\n";
}

std::string status(long long vmSizeKb, long long vmDataKb) {
  return "Name:\tQuillgrid\nVmPeak:\t 9999999 kB\nVmSize:\t " + std::to_string(vmSizeKb) + " kB\nVmData:\t " +
         std::to_string(vmDataKb) + " kB\nThreads:\t1\n";
}

// Files under a root directory of its own.
class FakeSystem : public ::testing::Test {
protected:
  qgtest::TempDir dir;
  std::string root() const { return dir.path(); }
  void file(const std::string& path, const std::string& text) {
    const std::string full = root() + path;
    for (size_t at = 1; (at = full.find('/', at)) != std::string::npos; ++at) mkdir(full.substr(0, at).c_str(), 0755);
    qgtest::writeFile(full, text);
  }
  void proc(const std::string& cgroup, const std::string& mountinfo, long long availableKb) {
    file("/proc/meminfo", meminfo(availableKb));
    file("/proc/self/cgroup", cgroup);
    file("/proc/self/mountinfo", mountinfo);
    file("/proc/self/status", status(200000, 90000));
  }
  void v1Group(const std::string& dir, const std::string& limit, long long usage, long long inactiveFile) {
    file(dir + "/memory.limit_in_bytes", limit + "\n");
    file(dir + "/memory.usage_in_bytes", std::to_string(usage) + "\n");
    file(dir + "/memory.stat", "cache 1000\nrss 2000\ninactive_file 7\ntotal_cache 1000\ntotal_inactive_file " +
                                   std::to_string(inactiveFile) + "\ntotal_active_file 5\n");
  }
  void v2Group(const std::string& dir, const std::string& max, long long current, long long inactiveFile) {
    file(dir + "/memory.max", max + "\n");
    file(dir + "/memory.current", std::to_string(current) + "\n");
    file(dir + "/memory.stat", "anon 1000\nfile 2000\nactive_file 3\ninactive_file " + std::to_string(inactiveFile) +
                                   "\nslab 4\n");
  }
};

}  // namespace

TEST(MemoryRules, FiguresOfTheSystemsFiles) {
  EXPECT_EQ(memAvailable(meminfo(16575432)), 16575432LL * 1024);
  EXPECT_EQ(memAvailable("MemTotal: 5 kB\n"), UNKNOWN);
  EXPECT_EQ(memAvailable(""), UNKNOWN);
  EXPECT_EQ(statusBytes(status(812345, 700000), "VmSize:"), 812345LL * 1024);
  EXPECT_EQ(statusBytes(status(812345, 700000), "VmData:"), 700000LL * 1024);
  EXPECT_EQ(statusBytes("VmSize:\tlots\n", "VmSize:"), UNKNOWN);
  // A name is matched whole, at the start of its line.
  EXPECT_EQ(statValue("total_inactive_file 9\ninactive_file 4\n", "inactive_file"), 4);
  EXPECT_EQ(statValue("inactive_file_x 9\n", "inactive_file"), UNKNOWN);
}

TEST(MemoryRules, WhatAControlGroupLeaves) {
  const std::string stat1 = "cache 9\ntotal_inactive_file 41943040\n";
  // 600 MB less 300 MB used, of which 40 MB is file cache dropped first.
  EXPECT_EQ(cgroupV1Left("629145600\n", "314572800\n", stat1), 340 * MB);
  // No limit: the largest figure the kernel gives.
  EXPECT_EQ(cgroupV1Left("9223372036854771712\n", "314572800\n", stat1), UNKNOWN);
  // Used up to and past the limit: nothing left.
  EXPECT_EQ(cgroupV1Left("629145600\n", "700000000\n", "total_inactive_file 0\n"), 0);
  // Without the statistics, all of the usage counts.
  EXPECT_EQ(cgroupV1Left("629145600\n", "314572800\n", ""), 300 * MB);
  EXPECT_EQ(cgroupV1Left("", "314572800\n", stat1), UNKNOWN);

  EXPECT_EQ(cgroupV2Left("629145600\n", "104857600\n", "anon 5\ninactive_file 4194304\n"), 504 * MB);
  EXPECT_EQ(cgroupV2Left("max\n", "104857600\n", "inactive_file 0\n"), UNKNOWN);
  EXPECT_EQ(cgroupV2Left("629145600\n", "", ""), UNKNOWN);
}

TEST(MemoryRules, TheProcessesGroupsAndTheirMounts) {
  ProcessGroups g = processGroups(HYBRID_CGROUP);
  EXPECT_EQ(g.v1Memory, "/box/inner");
  EXPECT_EQ(g.v2, "/");
  g = processGroups(V2_CGROUP);
  EXPECT_EQ(g.v1Memory, "");
  EXPECT_EQ(g.v2, "/user.slice/app.scope");
  // The memory controller shares its hierarchy with others.
  EXPECT_EQ(processGroups("5:cpuset:/a\n6:blkio,memory:/b:c\n").v1Memory, "/b:c");

  const std::vector<GroupMount> m = groupMounts(HYBRID_MOUNTINFO);
  ASSERT_EQ(m.size(), 2u);
  EXPECT_EQ(m[0].mountPoint, "/sys/fs/cgroup/memory");
  EXPECT_EQ(m[0].root, "/");
  EXPECT_EQ(m[0].version, 1);
  EXPECT_EQ(m[1].mountPoint, "/sys/fs/cgroup/unified");
  EXPECT_EQ(m[1].version, 2);
  // Blanks in a mount point are written as \040; a container sees the part
  // of the hierarchy that is its own.
  const std::vector<GroupMount> c =
      groupMounts("50 40 0:33 /docker/abc /sys/fs/cgroup/my\\040memory ro,nosuid - cgroup cgroup rw,memory\n");
  ASSERT_EQ(c.size(), 1u);
  EXPECT_EQ(c[0].mountPoint, "/sys/fs/cgroup/my memory");
  EXPECT_EQ(c[0].root, "/docker/abc");
  EXPECT_TRUE(groupMounts("12 1 0:5 / /mnt rw - ext4 /dev/sda rw\nbroken line\n").empty());

  // The process's group and each of its parents, up to the top.
  const std::vector<GroupDirectory> d = groupDirectories(HYBRID_CGROUP, HYBRID_MOUNTINFO, "/r");
  ASSERT_EQ(d.size(), 4u);
  EXPECT_EQ(d[0].path, "/r/sys/fs/cgroup/memory/box/inner");
  EXPECT_EQ(d[1].path, "/r/sys/fs/cgroup/memory/box");
  EXPECT_EQ(d[2].path, "/r/sys/fs/cgroup/memory");
  EXPECT_EQ(d[3].path, "/r/sys/fs/cgroup/unified");
  EXPECT_EQ(d[3].version, 2);
  const std::vector<GroupDirectory> inContainer =
      groupDirectories("4:memory:/docker/abc\n", "50 40 0:33 /docker/abc /sys/fs/cgroup/memory rw - cgroup cgroup rw,memory\n", "");
  ASSERT_EQ(inContainer.size(), 1u);
  EXPECT_EQ(inContainer[0].path, "/sys/fs/cgroup/memory");
}

TEST(MemoryRules, OwnLimitsAndTheSmallestFigure) {
  EXPECT_EQ(ownLimitLeft(1024 * MB, 800 * MB), 224 * MB);
  EXPECT_EQ(ownLimitLeft(500 * MB, 800 * MB), 0);
  EXPECT_EQ(ownLimitLeft(NONE, 800 * MB), UNKNOWN);
  EXPECT_EQ(ownLimitLeft(1024 * MB, UNKNOWN), UNKNOWN);
  EXPECT_EQ(smallestKnown({UNKNOWN, 7, 3, UNKNOWN, 9}), 3);
  EXPECT_EQ(smallestKnown({UNKNOWN, 0, 3}), 0);
  EXPECT_EQ(smallestKnown({UNKNOWN}), UNKNOWN);
}

// A v1 group of 600 MB inside a parent group that leaves less: the parent
// bounds it, and both are below what the machine has.
TEST_F(FakeSystem, TheSmallestOfTheMachineAndEveryGroupUpTheHierarchy) {
  proc(HYBRID_CGROUP, HYBRID_MOUNTINFO, 16 * 1024 * 1024);
  v1Group("/sys/fs/cgroup/memory/box/inner", "629145600", 100 * MB, 10 * MB);
  v1Group("/sys/fs/cgroup/memory/box", "1073741824", 800 * MB, 0);
  v1Group("/sys/fs/cgroup/memory", "9223372036854771712", 9000 * MB, 0);
  file("/sys/fs/cgroup/unified/cgroup.controllers", "hugetlb\n");
  EXPECT_EQ(memoryLeft(root(), NO_OWN_LIMITS), 224 * MB);
  v1Group("/sys/fs/cgroup/memory/box", "9223372036854771712", 800 * MB, 0);
  EXPECT_EQ(memoryLeft(root(), NO_OWN_LIMITS), 510 * MB);
  // The machine has less still.
  file("/proc/meminfo", meminfo(300 * 1024));
  EXPECT_EQ(memoryLeft(root(), NO_OWN_LIMITS), 300 * MB);
}

TEST_F(FakeSystem, AVersion2GroupAndTheProcesssOwnLimits) {
  proc(V2_CGROUP, V2_MOUNTINFO, 16 * 1024 * 1024);
  v2Group("/sys/fs/cgroup/user.slice/app.scope", "629145600", 104857600, 4 * MB);
  v2Group("/sys/fs/cgroup/user.slice", "max", 2000 * MB, 0);
  EXPECT_EQ(memoryLeft(root(), NO_OWN_LIMITS), 504 * MB);
  // An address-space limit of 600 MB, 195 MB of it in use (the status
  // file's VmSize); a data limit that leaves more.
  EXPECT_EQ(memoryLeft(root(), OwnLimits{600 * MB, NONE}), 600 * MB - 200000LL * 1024);
  EXPECT_EQ(memoryLeft(root(), OwnLimits{NONE, 1024 * MB}), 504 * MB);
  EXPECT_EQ(memoryLeft(root(), OwnLimits{NONE, 400 * MB}), 400 * MB - 90000LL * 1024);
}

TEST_F(FakeSystem, NothingKnownIsUnknown) {
  EXPECT_EQ(memoryLeft(root(), NO_OWN_LIMITS), UNKNOWN);
  // A group without a limit and no machine figure.
  file("/proc/self/cgroup", V2_CGROUP);
  file("/proc/self/mountinfo", V2_MOUNTINFO);
  v2Group("/sys/fs/cgroup/user.slice/app.scope", "max", 104857600, 0);
  EXPECT_EQ(memoryLeft(root(), NO_OWN_LIMITS), UNKNOWN);
  // This process's own figure is known.
  EXPECT_GT(memoryLeft("", ownLimits()), 0);
}

// At the boundary the figures get the decimals that tell them apart, down
// to the byte; elsewhere they stand as they did.
TEST(PictureMemory, FiguresAtTheBoundaryDiffer) {
  const struct {
    long long needed, available;
    const char* figures;
  } cases[] = {
      {864000000LL, 600000000LL, "needs about 864 MB of memory, and this machine has 600 MB available."},
      {864400000LL, 863600000LL, "needs about 864.4 MB of memory, and this machine has 863.6 MB available."},
      {864000000LL, 863999999LL, "needs about 864.000000 MB of memory, and this machine has 863.999999 MB available."},
      {25768587576LL, 25768587575LL,
       "needs about 25.768587576 GB of memory, and this machine has 25.768587575 GB available."},
      // Both in the unit of the larger.
      {1000000000LL, 999999999LL,
       "needs about 1.000000000 GB of memory, and this machine has 0.999999999 GB available."},
      {1500000000LL, 900000000LL, "needs about 1.5 GB of memory, and this machine has 0.9 GB available."},
  };
  for (const auto& c : cases) {
    const std::string text = ImageFileRules::pictureTooLargeText(6000, 6000, c.needed, c.available).text();
    EXPECT_EQ(text, std::string("The picture is 6,000 x 6,000 pixels (36.0 megapixels). Showing it ") + c.figures);
  }
}
