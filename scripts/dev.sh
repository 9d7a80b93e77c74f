#!/usr/bin/env bash
# Sets up a Debian 12 machine for Kelvara and builds it.
#   scripts/dev.sh run    install what is missing, build, start the editor
#   scripts/dev.sh test   install what is missing, build, run the test suite headless
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(cmake g++ make ccache pkg-config qt6-base-dev libqscintilla2-qt6-dev libicu-dev
          libbenchmark-dev libtidy-dev libfontconfig-dev qt6-httpserver-dev qt6-websockets-dev
          libgl-dev qt6-translations-l10n fonts-noto-cjk poppler-utils
          desktop-file-utils)
# The live preview's browser test drives a real headless browser.
[ "${1:-run}" = test ] && packages+=(chromium)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j"$(nproc)"

case "${1:-run}" in
  run)  exec build/kelvara "${@:2}" ;;
  test) cd build && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j"$(nproc)" ;;
  *)    echo "usage: $0 run|test" >&2; exit 2 ;;
esac
