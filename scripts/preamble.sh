# The start that the project's commands share: strict mode, the checkout's root as the working folder and the
# packages. With the argument "wine" also the Wine environment, and whatever the run starts for Wine (its
# display, the prefix's wineserver) is ended when the script ends. With the argument "helpers" only $root and
# the helpers below, changing nothing else: for the scripts that the set-up, the build or the tests run.
# Source it.

# The checkout's root.
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# Runs the command (a program or a function, with its arguments) while it holds the lock file, waiting for
# it: one at a time on this machine. The lock is file descriptor 9, which whatever must outlive the command
# (a server it starts) is started without: 9>&-.
vornex_locked() {
  local lock=$1
  shift
  (
    flock 9
    "$@"
  ) 9>"$lock"
}

# Sets a value in the registry of the Wine prefix ($vornex_wine, from wine/prefix.sh), replacing what is there:
# the key, the value's name, then reg's own options for the value (/t TYPE, /d DATA).
vornex_reg_add() {
  local key=$1 name=$2
  shift 2
  "$vornex_wine" reg add "$key" /v "$name" "$@" /f
}

[ "${1:-}" = helpers ] && return 0

set -euo pipefail
cd "$root"
scripts/setup.sh
if [ "${1:-}" = wine ]; then
  source scripts/wine-env.sh
  trap 'scripts/stop-wine.sh' EXIT
fi
