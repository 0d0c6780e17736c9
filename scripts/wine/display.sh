# The display's life. Sourced by scripts/wine-env.sh, after prefix.sh and processes.sh.

# A run uses an Xvfb of its own, started on the first need and shared by every Wine program of the
# prefix; the record beside the prefix names its number, pid and start time, so that only that server is ever
# ended. VORNEX_DISPLAY names another display to use instead (for example VORNEX_DISPLAY=$DISPLAY); an
# inherited DISPLAY alone is never used, since it may name a server that is gone or that others draw on.
vornex_display_record="$WINEPREFIX.display"
unset DISPLAY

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
  # Up to 30 s: on a loaded machine Xvfb can take seconds before it accepts connections.
  for _ in $(seq 1 300); do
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
