# How a process is named for good from outside it, by its pid and its start time. Sourced by
# scripts/wine-env.sh.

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
