#!/usr/bin/env bash
# Checks that fuzz/run.sh leaves no folders of its runs in /dev/shm: runs
# the given fuzz targets (two by default) for a few seconds on a memory
# file system of its own mounted over /dev/shm, then looks for what is
# left there. That mount needs root (or user namespaces); elsewhere the
# check says why and skips.
#
#     scripts/check-fuzz-leftovers.sh [SECONDS] [TARGET...]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-3}"
[ $# -gt 0 ] && shift
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(fuzz_settings_file fuzz_read_file)

if [ "$(id -u)" -eq 0 ]; then
  isolate=(unshare --mount --propagation private)
elif unshare --user --map-root-user --mount true 2>/dev/null; then
  isolate=(unshare --user --map-root-user --mount --propagation private)
else
  echo "fuzz-leftovers check skipped: a /dev/shm of its own needs root or user namespaces"
  exit 0
fi

# Inside: a fresh /dev/shm, the run, and what it left there.
left=$("${isolate[@]}" bash -c '
  set -euo pipefail
  mount -t tmpfs -o size=1g,mode=1777 quillgrid-check /dev/shm
  fuzz/run.sh "$@" >&2
  find /dev/shm -mindepth 1 -maxdepth 1 -name "quillgrid-fuzz-*"
' check "$seconds" "${targets[@]}")
if [ -n "$left" ]; then
  echo "fuzz-leftovers check FAILED: the run left in /dev/shm:" >&2
  echo "$left" >&2
  exit 1
fi
echo "fuzz-leftovers check passed: nothing left in /dev/shm"
