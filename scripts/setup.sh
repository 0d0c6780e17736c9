#!/usr/bin/env bash
# Installs what the build and the tests need on a Debian 12 machine. Quick when all is already there.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/preamble.sh" helpers

packages=(
  cmake ninja-build g++ clang clang-format libclang-rt-14-dev libgtest-dev googletest libbenchmark-dev libunicorn-dev git
  g++-mingw-w64-i686 g++-mingw-w64-x86-64 wine wine32:i386 wine64
  xvfb x11-utils xdotool xauth imagemagick fonts-wqy-microhei fonts-wine locales
  python3-fusepy
)

sudo_if_needed() { if [ "$(id -u)" = 0 ]; then "$@"; else sudo "$@"; fi; }

install_missing() {
  missing=()
  for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q '^install ok installed' || missing+=("$p")
  done

  if [ ${#missing[@]} -gt 0 ]; then
    echo "setup: installing ${missing[*]}"
    if ! dpkg --print-foreign-architectures | grep -qx i386; then
      sudo_if_needed dpkg --add-architecture i386
    fi
    sudo_if_needed apt-get update -qq
    DEBIAN_FRONTEND=noninteractive sudo_if_needed apt-get install -o DPkg::Lock::Timeout=600 -y -qq --no-install-recommends "${missing[@]}" >/dev/null
  fi

  # The ANSI code page under Wine follows the locale: zh_CN.UTF-8 gives code page 936 (GBK), the launcher's
  # own; en_US, zh_TW and ja_JP (1252, 950, 932) are the other display languages the tests try; ka_GE, a
  # language without an ANSI code page, gives UTF-8 (65001), as Windows' "Use Unicode UTF-8" option does.
  missing_locales=()
  for name in zh_CN en_US zh_TW ja_JP ka_GE; do
    locale -a 2>/dev/null | grep -qi "^$name\.utf-\?8\$" || missing_locales+=("$name")
  done
  if [ ${#missing_locales[@]} -gt 0 ]; then
    echo "setup: generating the locales ${missing_locales[*]} (UTF-8)"
    for name in "${missing_locales[@]}"; do
      sudo_if_needed sed -i "s/^# *\($name.UTF-8 UTF-8\)/\1/" /etc/locale.gen
    done
    sudo_if_needed locale-gen >/dev/null
  fi
}

# One set-up at a time on this machine: two checkouts starting their tests together would otherwise run
# apt-get or locale-gen side by side, and one would see the other's half-written locale archive.
vornex_locked /tmp/vornex-setup.lock install_missing
