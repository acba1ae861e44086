#!/usr/bin/env bash
# Installs the Debian 12 packages the build, the tests and the screenshots need.
# Does nothing when they are all there already.
set -euo pipefail
packages=(build-essential cmake ninja-build clang libclang-rt-14-dev
          qt6-base-dev qt6-multimedia-dev libgtest-dev libgmock-dev libbenchmark-dev
          fonts-noto-cjk xvfb xauth imagemagick hyperfine
          qt6-svg-dev qt6-translations-l10n desktop-file-utils shared-mime-info poppler-utils
          dpkg-dev gnugo)
missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}"
