#!/usr/bin/env bash
# Installs the Debian packages Fenlow needs to build, run and test.
# Only what is missing is installed, so a warm machine spends no time here.
set -euo pipefail

packages=(
  build-essential cmake ninja-build ccache pkg-config
  qtbase5-dev qtbase5-dev-tools libqt5serialport5-dev libqt5svg5-dev
  qtmultimedia5-dev libqt5opengl5-dev qttools5-dev qttools5-dev-tools
  libopencv-dev
  libcurl4-openssl-dev libpotrace-dev libdxflib-dev libqrencode-dev
  zlib1g-dev
  potrace
  fonts-wqy-microhei
  fonts-dejavu-core
  xvfb xauth python3 python3-pyftpdlib
  zbar-tools
  clang libclang-rt-14-dev
  adwaita-icon-theme
)

# One query for the whole list, looked up without further programs: a query
# per package takes seconds.
declare -A installed=()
while read -r name state; do
  if [ "$state" = "install ok installed" ]; then installed[$name]=1; fi
done < <(dpkg-query -W -f='${Package} ${Status}\n' "${packages[@]}" 2>/dev/null || true)
missing=()
for p in "${packages[@]}"; do
  [ -n "${installed[$p]:-}" ] || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo_cmd=()
[ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -q
"${sudo_cmd[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
