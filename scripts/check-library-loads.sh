#!/usr/bin/env bash
# Fails when the launcher or its skin engine loads a library anywhere but core/win32/system_library.h, which
# loads by full path only and takes imports from the system folder: a load by bare name anywhere else could
# make a library planted beside the exe, in the current folder or on PATH run inside the launcher. Names the
# places it found.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/preamble.sh" helpers
cd "$root"
allowed=core/win32/system_library.h
product=(core process ui skin resources)

if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  mapfile -t sources < <(git ls-files --cached --others --exclude-standard -- "${product[@]}" | grep -E '\.(cpp|h)$')
else
  mapfile -t sources < <(find "${product[@]}" -type f \( -name '*.cpp' -o -name '*.h' \) | sort)
fi

loads=()
for file in "${sources[@]}"; do
  [ -f "$file" ] && [ "$file" != "$allowed" ] || continue
  while IFS= read -r line; do loads+=("$file:$line"); done < <(
    grep -nE '\b(LoadLibrary(A|W|ExA|ExW)?|LoadPackagedLibrary|LoadModule)[[:space:]]*\(' "$file" || true)
done
if [ ${#loads[@]} -gt 0 ]; then
  echo "check-library-loads: libraries loaded outside $allowed (use LoadSystemLibrary or LoadLibraryByFullPath):" >&2
  printf '  %s\n' "${loads[@]}" >&2
  exit 1
fi
echo "check-library-loads: every library of the launcher and its engine is loaded through $allowed"
