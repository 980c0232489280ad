#!/usr/bin/env bash
# Builds the libFuzzer targets with clang in build-fuzz/ and runs each for a
# while (30 seconds unless FENLOW_FUZZ_SECONDS says otherwise) from its seeds:
# the smoke run of continuous integration. README "Fuzz targets" has the
# longer runs by hand.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$root/build-fuzz"
seconds="${FENLOW_FUZZ_SECONDS:-30}"
# The smoke run looks for crashes and hangs: a fixed seed gives every run the
# same inputs, and an input is a hang only past 10 s, as a long but finite
# job takes seconds to write under the sanitizers on a busy machine.
timeout="${FENLOW_FUZZ_TIMEOUT:-10}"
if [ ! -f "$build/CMakeCache.txt" ]; then
  CC=clang CXX=clang++ cmake -S "$root" -B "$build" -G Ninja -DFENLOW_FUZZ=ON
fi
cmake --build "$build" --parallel "${FENLOW_JOBS:-$(nproc)}" --target fuzz_svg fuzz_convert fuzz_jobs svg_fuzz_seeds
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/svg-seeds" "$work/svg-corpus" "$work/convert-corpus" "$work/jobs-corpus"
"$build/bin/svg_fuzz_seeds" "$work/svg-seeds" >/dev/null
LSAN_OPTIONS="suppressions=$root/tests/svg/fuzz/lsan.supp" "$build/bin/fuzz_svg" \
  -max_total_time="$seconds" -timeout="$timeout" -seed=1 -rss_limit_mb=1024 -artifact_prefix="$work/" \
  "$work/svg-corpus" "$work/svg-seeds"
"$build/bin/fuzz_convert" -max_total_time="$seconds" -timeout="$timeout" -seed=1 -malloc_limit_mb=128 \
  -dict="$root/tests/convert/fuzz/convert.dict" -artifact_prefix="$work/" \
  "$work/convert-corpus" "$root/tests/convert/fixtures" "$root/tests/convert/fuzz/seeds"
"$build/bin/fuzz_jobs" -max_total_time="$seconds" -timeout="$timeout" -seed=1 -rss_limit_mb=1024 \
  -dict="$root/tests/jobs/fuzz/jobs.dict" -artifact_prefix="$work/" \
  "$work/jobs-corpus" "$root/tests/jobs/fuzz/seeds"
