# Shared by the scripts that run Wine: the prefix, the code page and the display. Source it.
source "$(dirname "${BASH_SOURCE[0]}")/preamble.sh" helpers
# The code page follows the locale: zh_CN.UTF-8 gives 936 (GBK). Another locale (VORNEX_LOCALE), another
# display scale (VORNEX_DPI, dots per inch) or a 64-bit Windows (VORNEX_WINE_ARCH=win64) gets a prefix of its
# own, since a prefix's session keeps the code page and the scale it started with, and a prefix is made for
# one architecture.
vornex_locale=${VORNEX_LOCALE:-zh_CN.UTF-8}
vornex_dpi=${VORNEX_DPI:-96}

# Whether this machine runs 32-bit Linux programs, and so Wine's 32-bit loader. Some virtual machines run
# 64-bit user code only: there the launcher and its tests run as the 64-bit build of the same sources, in a
# 64-bit prefix (the 64-bit build's test preset sets VORNEX_WINE_ARCH=win64).
vornex_runs_32bit() { /usr/lib/wine/wine --version >/dev/null 2>&1; }
if [ -z "${VORNEX_WINE_ARCH:-}" ]; then
  if vornex_runs_32bit; then VORNEX_WINE_ARCH=win32; else VORNEX_WINE_ARCH=win64; fi
fi
# The build that runs here: its CMake preset and folder.
if vornex_runs_32bit; then vornex_preset=windows; else vornex_preset=windows64; fi

default_prefix=$root/build/wineprefix
[ "$vornex_locale" = zh_CN.UTF-8 ] || default_prefix+=-${vornex_locale%%.*}
[ "$vornex_dpi" = 96 ] || default_prefix+=-dpi$vornex_dpi
[ "$VORNEX_WINE_ARCH" = win32 ] || default_prefix+=-win64
export WINEPREFIX="${VORNEX_WINEPREFIX:-$default_prefix}"
export WINEARCH=$VORNEX_WINE_ARCH WINEDEBUG=-all LC_ALL=$vornex_locale
# The loader. A 64-bit prefix is WoW64, as 64-bit Windows is: 32-bit programs run beside 64-bit ones (the
# 64-bit stand-in client). Its 64-bit loader runs 64-bit programs and hands 32-bit ones to the 32-bit one;
# Debian's "wine" command would take the 32-bit loader for everything whenever it is installed. Programs that
# Wine starts in turn find their loader through WINELOADER.
if [ "$VORNEX_WINE_ARCH" = win64 ]; then
  vornex_wine=/usr/lib/wine/wine64
  export WINELOADER=$vornex_wine
else
  vornex_wine=wine
fi
# No Mono or Gecko installers: the launcher needs neither.
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"

# The display. A run uses an Xvfb of its own, started on the first need and shared by every Wine program of the
# prefix; the record beside the prefix names its number, pid and start time, so that only that server is ever
# ended. VORNEX_DISPLAY names another display to use instead (for example VORNEX_DISPLAY=$DISPLAY); an
# inherited DISPLAY alone is never used, since it may name a server that is gone or that others draw on.
vornex_display_record="$WINEPREFIX.display"
unset DISPLAY

# Boots the prefix once, with Wine's virtual desktop (1024x768 at 96 DPI) so that focus, frames and screen
# coordinates are those of one real desktop. A program that faults gets no crash dialog, which nobody
# would close: Wine's debugger writes the backtrace into the program's output and ends it. A prefix made
# by an older form of this function is made anew.
vornex_prefix_form=2
vornex_ensure_prefix() {
  [ "$(cat "$WINEPREFIX/.vornex-ready" 2>/dev/null)" = "$vornex_prefix_form" ] && return 0
  mkdir -p "$(dirname "$WINEPREFIX")"
  vornex_locked "$WINEPREFIX.lock" vornex_boot_prefix
}

# Boots the prefix unless another run did so while this one waited for the lock.
vornex_boot_prefix() {
  [ "$(cat "$WINEPREFIX/.vornex-ready" 2>/dev/null)" = "$vornex_prefix_form" ] && return 0
  # A boot that fails (seen once, in a loaded machine's first boot of a 64-bit prefix) is made again from
  # the start; what it printed is shown when the second one fails too.
  vornex_make_prefix 9>&- || vornex_make_prefix 9>&- || {
    echo "wine-env: the Wine prefix $WINEPREFIX could not be made:" >&2
    tail -n 20 "$WINEPREFIX.boot.log" >&2
    return 1
  }
  echo "$vornex_prefix_form" >"$WINEPREFIX/.vornex-ready"
}

# Makes the prefix anew, its output in $WINEPREFIX.boot.log. (Each step is chained: errexit does not act in a
# function called as part of a || list.)
vornex_make_prefix() {
  {
    { wineserver -k 2>/dev/null || true; } &&
      rm -rf "$WINEPREFIX" &&
      "$vornex_wine" wineboot -i &&
      vornex_reg_add 'HKCU\Software\Wine\Explorer' Desktop /d Default &&
      # The desktop grows with the scale, so that the scaled windows fit as they do at 96 DPI.
      vornex_reg_add 'HKCU\Software\Wine\Explorer\Desktops' Default \
        /d "$((1024 * vornex_dpi / 96))x$((768 * vornex_dpi / 96))" &&
      vornex_reg_add 'HKCU\Control Panel\Desktop' LogPixels /t REG_DWORD /d "$vornex_dpi" &&
      vornex_reg_add 'HKCU\Software\Wine\WineDbg' ShowCrashDialog /t REG_DWORD /d 0 &&
      vornex_link_chinese_fonts &&
      wineserver -w
  } >"$WINEPREFIX.boot.log" 2>&1
}

# English Windows links Chinese fonts into its UI fonts and knows the launcher's faces; Wine under an English
# locale does neither, so a prefix of that locale is given the same links (Chinese, Japanese and Traditional-
# Chinese locales find the Chinese font by themselves).
vornex_link_chinese_fonts() {
    case "$vornex_locale" in zh_* | ja_*) return 0 ;; esac
    local link='wqy-microhei.ttc,WenQuanYi Micro Hei'
    for face in Tahoma 'Microsoft Sans Serif' 'MS Shell Dlg' 'MS Shell Dlg 2' Arial 'Segoe UI'; do
        vornex_reg_add 'HKLM\Software\Microsoft\Windows NT\CurrentVersion\FontLink\SystemLink' "$face" \
            /t REG_MULTI_SZ /d "$link" >/dev/null 2>&1
    done
    for face in 仿宋 微软雅黑; do
        vornex_reg_add 'HKCU\Software\Wine\Fonts\Replacements' "$face" /d 'WenQuanYi Micro Hei' >/dev/null 2>&1
    done
}

# The start time of a running process in clock ticks since boot: with the pid it names one process for good,
# where a pid alone may have been given to another process since. Nothing for an ended one (also one that
# nobody has reaped yet).
vornex_start_time() {
  local stat
  stat=$(cat "/proc/$1/stat" 2>/dev/null) || return 1
  set -- ${stat##*) }  # the fields after the command name: the state first, the start time the 20th
  [ "$1" != Z ] || return 1
  echo "${20}"
}

# Whether the record names an Xvfb that still runs: sets vornex_display_number and vornex_display_pid.
vornex_recorded_display_runs() {
  local number pid started
  read -r number pid started 2>/dev/null <"$vornex_display_record" || return 1
  [ "$(vornex_start_time "$pid")" = "$started" ] && [ "$(cat "/proc/$pid/comm" 2>/dev/null)" = Xvfb ] || return 1
  vornex_display_number=$number vornex_display_pid=$pid
}

# Starts an Xvfb on a display number that no other server holds (Xvfb picks it) and records it.
vornex_start_display() {
  local announced="$vornex_display_record.number" pid number=
  rm -f "$announced"
  # Started from a subshell that ends at once, it is no child of ours: CTest ending a test program's process
  # tree (on a timeout) leaves it running. Xvfb writes the number once it accepts connections. It does not
  # reset when the last Wine program disconnects between tests, which would move the pointer off the desktop.
  (Xvfb -displayfd 3 -screen 0 "$((1280 * vornex_dpi / 96))x$((1024 * vornex_dpi / 96))x24" -nolisten tcp -noreset 3>"$announced" </dev/null >/dev/null 2>&1 9>&- &
    echo $! >"$announced.pid")
  pid=$(cat "$announced.pid")
  rm -f "$announced.pid"
  for _ in $(seq 1 100); do
    number=$(head -n 1 "$announced" 2>/dev/null)
    [ -n "$number" ] && break
    [ -d "/proc/$pid" ] || break
    sleep 0.1
  done
  rm -f "$announced"
  if [ -z "$number" ]; then
    kill "$pid" 2>/dev/null || true
    echo "wine-env: Xvfb did not start" >&2
    return 1
  fi
  echo "$number $pid $(vornex_start_time "$pid")" >"$vornex_display_record"
  vornex_display_number=$number vornex_display_pid=$pid
}

# Sets DISPLAY for Wine: the display VORNEX_DISPLAY names once it answers, or this prefix's own Xvfb, started
# when none runs. A wineserver of the prefix that drew on another display is ended first, or its desktop
# would stay there.
vornex_ensure_display() {
  mkdir -p "$(dirname "$WINEPREFIX")"
  vornex_locked "$vornex_display_record.lock" vornex_claim_display || return 1
  if [ -n "${VORNEX_DISPLAY:-}" ]; then
    export DISPLAY=$VORNEX_DISPLAY
  else
    vornex_recorded_display_runs || { echo "wine-env: the display recorded in $vornex_display_record is gone" >&2; return 1; }
    export DISPLAY=":$vornex_display_number"
  fi
}

# Under the display's lock: checks VORNEX_DISPLAY or starts this prefix's Xvfb when none runs, and ends a
# wineserver of the prefix that drew on another display.
vornex_claim_display() {
  local display
  if [ -n "${VORNEX_DISPLAY:-}" ]; then
    if ! xdpyinfo -display "$VORNEX_DISPLAY" >/dev/null 2>&1; then
      echo "wine-env: VORNEX_DISPLAY=$VORNEX_DISPLAY names no X server that answers" >&2
      return 1
    fi
    display=$VORNEX_DISPLAY
  else
    vornex_recorded_display_runs || vornex_start_display || return 1
    display=$(cat "$vornex_display_record")  # number, pid and start time: this server, not just its number
  fi
  if [ "$(cat "$WINEPREFIX.drawn-on" 2>/dev/null)" != "$display" ]; then
    wineserver -k 2>/dev/null 9>&- || true
    echo "$display" >"$WINEPREFIX.drawn-on"
  fi
}

# Ends this prefix's own Xvfb, by the pid recorded when it was started, and waits until it is gone.
vornex_stop_display() {
  [ -e "$vornex_display_record" ] || return 0
  vornex_locked "$vornex_display_record.lock" vornex_end_display
}

# Under the display's lock: ends the recorded Xvfb, by force when it does not end within five seconds.
vornex_end_display() {
  if vornex_recorded_display_runs; then
    kill "$vornex_display_pid" 2>/dev/null || true
    for _ in $(seq 1 50); do vornex_recorded_display_runs || break; sleep 0.1; done
    if vornex_recorded_display_runs; then kill -KILL "$vornex_display_pid" 2>/dev/null || true; fi
  fi
  rm -f "$vornex_display_record"
}
