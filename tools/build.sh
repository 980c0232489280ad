#!/usr/bin/env bash
# Builds Fenlow into build/: the targets named as arguments, or everything.
# The build folder is configured here only when it has no configuration yet
# (Ninja and ccache when present); after that the build itself configures
# again when a CMake file, or the set of source folders, changed.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${FENLOW_BUILD_DIR:-$root/build}"
if [ ! -f "$build/CMakeCache.txt" ]; then
  generator=()
  if command -v ninja >/dev/null 2>&1; then
    generator=(-G Ninja)
  fi
  cmake -S "$root" -B "$build" "${generator[@]}" -DCMAKE_BUILD_TYPE=RelWithDebInfo
elif [ ! -f "$build/build.ninja" ] && [ ! -f "$build/Makefile" ]; then
  cmake -S "$root" -B "$build"   # an earlier configuration stopped half-way
fi
targets=()
if [ $# -gt 0 ]; then
  targets=(--target "$@")
fi
cmake --build "$build" --parallel "${FENLOW_JOBS:-$(nproc)}" "${targets[@]}"
