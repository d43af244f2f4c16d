#!/usr/bin/env bash
# Installs every Debian package the build, the tests and the benchmarks need, and the icon font
# from npm. Quick when everything is already present.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

packages=(
  build-essential cmake ninja-build ccache pkg-config lld
  qt6-base-dev qt6-base-dev-tools qt6-qpa-plugins libgl-dev libxkbcommon-dev
  libsqlite3-dev libssl-dev zlib1g-dev libzint-dev
  fonts-inter fonts-symbola poppler-utils zbar-tools xvfb xauth openbox xdotool x11-utils
  unzip libxml2-utils python3 python3-openpyxl curl chromium
  util-linux iproute2
  libcups2-dev cups cups-client cups-filters
  nodejs npm
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
# nodejs from another origin may provide npm itself
if [[ " ${missing[*]} " == *" npm "* ]] && command -v npm >/dev/null 2>&1; then
  missing=("${missing[@]/npm}")
fi
missing=($(printf '%s\n' "${missing[@]}" | grep -v '^$' || true))

if ((${#missing[@]})); then
  sudo_cmd=()
  [[ $(id -u) -ne 0 ]] && sudo_cmd=(sudo)
  export DEBIAN_FRONTEND=noninteractive
  "${sudo_cmd[@]}" apt-get update
  "${sudo_cmd[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
fi

# Icon font: Font Awesome Free Solid, fetched from npm (never committed).
font_dir="$here/third_party/fontawesome"
if [[ ! -f "$font_dir/node_modules/@fortawesome/fontawesome-free/webfonts/fa-solid-900.ttf" ]]; then
  mkdir -p "$font_dir"
  (cd "$font_dir" && npm install --no-audit --no-fund --silent --prefix . @fortawesome/fontawesome-free@6.7.2)
fi
