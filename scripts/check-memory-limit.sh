#!/usr/bin/env bash
# Checks loading under a memory limit of a control group, as a container
# sets one: in a child group of 600 MB below this process's own memory
# group, the window's test loads a sound 6000 x 6000 picture (its buffers
# need 864 MB), which must be refused with the loading error box while the
# program carries on, and then a picture that fits, which must load. The
# system ends a program that goes past such a limit.
#
#     scripts/check-memory-limit.sh [TEST-PROGRAM]
#
# The test program defaults to build/tests/app_tests. Making a control
# group needs root and a memory controller this process's group may have
# children of (cgroup v1, or v2 with the controller handed down); elsewhere
# the check says why and skips. Without a display it runs on a virtual one.
set -euo pipefail
cd "$(dirname "$0")/.."
tests="${1:-build/tests/app_tests}"
limit=$((600 * 1024 * 1024))

skip() {
  echo "memory-limit check skipped: $*"
  exit 0
}
[ -x "$tests" ] || { echo "memory-limit check: no test program $tests (build first)" >&2; exit 1; }
[ "$(id -u)" -eq 0 ] || skip "making a control group needs root"

# The mount of a hierarchy, from /proc/self/mountinfo: "root mount-point"
# of the first cgroup mount whose type and options match.
mountOf() {
  awk -v type="$1" -v option="$2" '{
    split($0, halves, " - "); split(halves[1], left, " "); split(halves[2], right, " ")
    if (right[1] == type && (option == "" || right[3] ~ "(^|,)" option "(,|$)")) { print left[4], left[5]; exit }
  }' /proc/self/mountinfo
}

# The directory of this process's group in a hierarchy: the mount point
# and the group's path below the part of the hierarchy mounted there.
groupDirectory() {
  local path="$1" root="$2" point="$3"
  [ "$root" = "/" ] && root=""
  case "$path" in "$root"|"$root"/*) ;; *) return 1 ;; esac
  printf '%s%s\n' "$point" "${path#"$root"}"
}

version="" dir=""
if v1=$(grep -E '^[0-9]+:([^:]*,)?memory(,[^:]*)?:' /proc/self/cgroup) && read -r root point < <(mountOf cgroup memory) &&
  [ -n "${point:-}" ]; then
  version=1
  dir=$(groupDirectory "${v1#*:*:}" "$root" "$point") || skip "this process's memory group is not under its mount"
elif v2=$(grep -E '^0::' /proc/self/cgroup) && read -r root point < <(mountOf cgroup2 "") && [ -n "${point:-}" ]; then
  version=2
  dir=$(groupDirectory "${v2#0::}" "$root" "$point") || skip "this process's group is not under its mount"
  grep -qw memory "$dir/cgroup.subtree_control" 2>/dev/null ||
    skip "the memory controller is not handed down to the children of $dir"
else
  skip "no memory control group hierarchy is mounted"
fi

child="$dir/quillgrid-memory-check-$$"
mkdir "$child" || skip "cannot make a group in $dir"
cleanup() {
  # The group can go once the processes in it have ended.
  for _ in 1 2 3 4 5 6 7 8 9 10; do rmdir "$child" 2>/dev/null && return; sleep 0.5; done
  echo "memory-limit check: could not remove $child" >&2
}
trap cleanup EXIT
if [ "$version" -eq 1 ]; then
  echo "$limit" >"$child/memory.limit_in_bytes"
else
  echo "$limit" >"$child/memory.max"
  echo 0 >"$child/memory.swap.max" 2>/dev/null || true
fi
echo "memory-limit check: cgroup v$version group $child, limit $((limit / 1024 / 1024)) MB"

# The test process joins the group before it starts; the display does not.
inGroup=(sh -c 'echo $$ >"$1/cgroup.procs" && shift && exec env QG_MEMORY_LIMIT_CHECK=1 "$@"' sh "$child" "$tests"
  --gtest_filter='MainWindowFixture.UnderAControlGroupLimitABigPictureIsRefusedAndOneThatFitsLoads')
status=0
log="$(mktemp)"
if [ -n "${DISPLAY:-}" ]; then
  "${inGroup[@]}" >"$log" 2>&1 || status=$?
else
  xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" "${inGroup[@]}" >"$log" 2>&1 || status=$?
fi
cat "$log"
# A filter that matches no test (the test renamed) passes with nothing run.
if [ "$status" -eq 0 ] && ! grep -q '^\[  PASSED  \] 1 test\.' "$log"; then
  echo "memory-limit check FAILED: the test did not run and pass" >&2
  status=1
fi
rm -f "$log"
if [ "$version" -eq 1 ]; then
  echo "memory-limit check: the group's peak use $(($(cat "$child/memory.max_usage_in_bytes") / 1024 / 1024)) MB"
fi
if [ "$status" -eq 137 ]; then
  echo "memory-limit check FAILED: the system ended the test program at the limit (exit 137)" >&2
elif [ "$status" -ne 0 ]; then
  echo "memory-limit check FAILED (exit $status)" >&2
else
  echo "memory-limit check passed"
fi
exit "$status"
