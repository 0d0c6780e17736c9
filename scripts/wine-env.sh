# Shared by the scripts that run Wine: the prefix, the code page and the display. Source it.
root=${root:-$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)}
export WINEPREFIX="${VORNEX_WINEPREFIX:-$root/build/wineprefix}"
export WINEARCH=win32 WINEDEBUG=-all LC_ALL=zh_CN.UTF-8
# No Mono or Gecko installers: the launcher needs neither.
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
vornex_display_number=${VORNEX_DISPLAY_NUMBER:-77}

# Boots the prefix once, with Wine's virtual desktop (1024x768) so that focus, frames and screen
# coordinates are those of one real desktop.
vornex_ensure_prefix() {
  [ -f "$WINEPREFIX/.vornex-ready" ] && return 0
  mkdir -p "$(dirname "$WINEPREFIX")"
  (
    flock 9
    [ -f "$WINEPREFIX/.vornex-ready" ] && exit 0
    rm -rf "$WINEPREFIX"
    # The wineserver that wineboot starts must not inherit the lock.
    wineboot -i >/dev/null 2>&1 9>&-
    wine reg add 'HKCU\Software\Wine\Explorer' /v Desktop /d Default /f >/dev/null 2>&1 9>&-
    wine reg add 'HKCU\Software\Wine\Explorer\Desktops' /v Default /d 1024x768 /f >/dev/null 2>&1 9>&-
    wineserver -w
    touch "$WINEPREFIX/.vornex-ready"
  ) 9>"$WINEPREFIX.lock"
}

vornex_ensure_display() {
  [ -n "${DISPLAY:-}" ] && return 0
  export DISPLAY=":$vornex_display_number"
  (
    flock 9
    if ! pgrep -f "^Xvfb $DISPLAY " >/dev/null; then
      rm -f "/tmp/.X11-unix/X$vornex_display_number" "/tmp/.X$vornex_display_number-lock"
      # fd 9 is closed for Xvfb, or it would hold the lock for as long as it runs.
      nohup Xvfb "$DISPLAY" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 9>&- &
      for _ in $(seq 1 50); do [ -e "/tmp/.X11-unix/X$vornex_display_number" ] && break; sleep 0.1; done
    fi
  ) 9>"/tmp/vornex-xvfb-$vornex_display_number.lock"
}
