# The start that the project's commands share: strict mode, the checkout's root as the working folder and the
# packages. With the argument "wine" also the Wine environment, and whatever the run starts for Wine (its
# display, the prefix's wineserver) is ended when the script ends. Source it.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$root"
scripts/setup.sh
if [ "${1:-}" = wine ]; then
  source scripts/wine-env.sh
  trap 'scripts/stop-wine.sh' EXIT
fi
