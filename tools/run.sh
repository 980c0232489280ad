#!/usr/bin/env bash
# Installs what is missing, builds the program alone (not the tests and
# benchmarks, which tools/test.sh builds) and starts it; arguments go to the
# program.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/tools/install-deps.sh"
"$root/tools/build.sh" Fenlow
exec "${FENLOW_BUILD_DIR:-$root/build}/bin/Fenlow" "$@"
