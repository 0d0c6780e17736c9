#!/usr/bin/env bash
# Fails when a C++ source differs from .clang-format (clang-format 14), and names the files that do.
# `clang-format -i FILE...` formats them.
source "$(dirname "${BASH_SOURCE[0]}")/preamble.sh"
formatter=$(command -v clang-format-14 || command -v clang-format)

if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  mapfile -t sources < <(git ls-files --cached --others --exclude-standard -- '*.cpp' '*.h')
else
  mapfile -t sources < <(find . -path ./build -prune -o -path ./dist -prune -o -type f \( -name '*.cpp' -o -name '*.h' \) -print | sed 's|^\./||' | sort)
fi

differing=()
for file in "${sources[@]}"; do
  [ -f "$file" ] || continue  # listed by git, deleted in the work tree
  "$formatter" --dry-run --Werror "$file" >/dev/null 2>&1 || differing+=("$file")
done
if [ ${#differing[@]} -gt 0 ]; then
  echo "check-format: ${#differing[@]} of ${#sources[@]} files differ from .clang-format ($("$formatter" --version | grep -o 'version [0-9.]*')):" >&2
  printf '  %s\n' "${differing[@]}" >&2
  echo "check-format: the first difference:" >&2
  diff -u "${differing[0]}" <("$formatter" "${differing[0]}") | head -n 20 >&2 || true
  exit 1
fi
echo "check-format: ${#sources[@]} files as .clang-format wants them"
