#!/usr/bin/env bash
# Runs a Windows test program under another locale, and so another ANSI code page (en_US.UTF-8 gives 1252),
# in a Wine prefix of its own beside the project's, so that no running Wine server sees its locale change.
# As English Windows does, that prefix links a CJK font into the UI fonts and maps the Chinese face names
# onto it: a program that keeps its texts in UTF-16 shows them there as under code page 936.
#   run_in_locale.sh LOCALE PROGRAM [ARGUMENTS...]
set -euo pipefail
locale=$1
shift
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
export VORNEX_WINEPREFIX="$root/build/wineprefix-$locale"
source "$root/scripts/wine-env.sh"
if ! locale -a | grep -qix "${locale/UTF-8/utf8}"; then
  echo "run_in_locale: the locale $locale is not generated" >&2
  exit 1
fi
vornex_ensure_prefix
vornex_ensure_display
export LC_ALL="$locale"

(
  flock 9
  [ -f "$WINEPREFIX/.vornex-fonts-linked" ] && exit 0
  link='wqy-microhei.ttc,WenQuanYi Micro Hei'
  for face in Tahoma 'Microsoft Sans Serif' 'MS Shell Dlg' 'MS Shell Dlg 2' Arial 'Segoe UI'; do
    wine reg add 'HKLM\Software\Microsoft\Windows NT\CurrentVersion\FontLink\SystemLink' \
      /v "$face" /t REG_MULTI_SZ /d "$link" /f >/dev/null 2>&1 9>&-
  done
  for face in 仿宋 微软雅黑; do
    wine reg add 'HKCU\Software\Wine\Fonts\Replacements' /v "$face" /d 'WenQuanYi Micro Hei' /f >/dev/null 2>&1 9>&-
  done
  wineserver -w
  touch "$WINEPREFIX/.vornex-fonts-linked"
) 9>"$WINEPREFIX.fonts.lock"

# As scripts/wine-run.sh: the output goes through a file, so that Wine's services do not hold a pipe open.
output=$(mktemp)
trap 'rm -f "$output"' EXIT
status=0
wine "$@" >"$output" 2>&1 </dev/null || status=$?
cat "$output"
# This prefix's server is ours alone; nothing may outlive the test.
wineserver -k 2>/dev/null || true
exit "$status"
