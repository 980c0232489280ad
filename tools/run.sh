#!/usr/bin/env bash
# Installs what is missing, builds Fenlow and starts it (arguments go to the program).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/tools/install-deps.sh"
"$root/tools/build.sh"
exec "${FENLOW_BUILD_DIR:-$root/build}/bin/Fenlow" "$@"
