#!/usr/bin/env bash
# Builds the libFuzzer targets (clang, AddressSanitizer + UndefinedBehaviorSanitizer) and runs one.
#
#   scripts/fuzz.sh level_loader|progress_file [RUNS]      (default 1000000 inputs)
#   FUZZ_JOBS=4 scripts/fuzz.sh level_loader               (RUNS shared by 4 processes)
#
# Starts from the committed seeds in fuzz/corpus/TARGET and keeps what it finds in
# build/fuzz/corpus/TARGET; a crash, leak, assertion or slow input is saved under
# build/fuzz/crashes/ with the command to replay it. Worth adding to fuzz/corpus/ by hand: a
# small input that reached new code, or the fixed crash, so CI replays it (ctest -R FuzzCorpus).
set -euo pipefail
cd "$(dirname "$0")/.."
target="${1:?usage: scripts/fuzz.sh level_loader|progress_file [RUNS]}"
runs="${2:-1000000}"
[[ -d "fuzz/corpus/$target" ]] || { echo "fuzz: no target '$target' (level_loader, progress_file)" >&2; exit 2; }
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz --target "fuzz_$target" -j "${JOBS:-6}"
mkdir -p "build/fuzz/corpus/$target" build/fuzz/crashes
export SDL_AUDIODRIVER=dummy
root="$PWD"
jobs="${FUZZ_JOBS:-1}"
parallel=()
if (( jobs > 1 )); then
  parallel=(-jobs="$jobs" -workers="$jobs")
  runs=$(( runs / jobs ))
  mkdir -p build/fuzz/logs && cd build/fuzz/logs  # each job writes fuzz-N.log here
fi
# The running game keeps caches across inputs, which libFuzzer's per-input leak check would take
# for leaks (and run each input twice); growth still shows against -rss_limit_mb.
dict=()
[[ -f "$root/fuzz/$target.dict" ]] && dict=(-dict="$root/fuzz/$target.dict")
exec "$root/build/fuzz/fuzz/fuzz_$target" "${parallel[@]}" "${dict[@]}" -runs="$runs" -max_len=16384 -timeout=10 -detect_leaks=0 \
  -rss_limit_mb=4096 -print_final_stats=1 -artifact_prefix="$root/build/fuzz/crashes/${target}-" \
  "$root/build/fuzz/corpus/$target" "$root/fuzz/corpus/$target"
