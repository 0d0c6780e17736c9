#!/usr/bin/env bash
# Lists every function that the given Windows programs and libraries import, as objdump reads their import
# tables, and fails on any that the reviewed list of functions Windows 7 SP1 has does not hold: such a
# program would not start there at all. Usage: check_imports.sh OBJDUMP LIST FILE...
set -euo pipefail
objdump=$1 list=$2
shift 2

# The list's entries as "DLL Function"; an entry whose version is not one Windows 7 SP1 includes is refused.
allowed=$(awk '!/^#/ && NF { if ($3 !~ /^(XP|Vista|7|CRT)$/) { print "bad entry: " $0 > "/dev/stderr"; bad = 1 } print $1, $2 }
               END { exit bad }' "$list")

status=0
for file in "$@"; do
  # Each function as "DLL Function", the DLL's name in capitals; one imported by ordinal alone shows as
  # "#ordinal", which no entry matches.
  imports=$("$objdump" -p "$file" | awk '
    /^The Import Tables/ { inside = 1; next }
    /^The / { inside = 0 }
    inside && /^\tDLL Name: / { dll = toupper($3); next }
    inside && dll && /^\t[0-9a-f]+\t/ { print dll, (NF >= 3 && $3 != "<none>" ? $3 : "#" $2) }' | sort -u)
  # A file whose import table could not be read must not pass as one that imports nothing.
  if [ -z "$imports" ]; then
    echo "$file: no imports found" >&2
    status=1
    continue
  fi
  missing=$(comm -23 <(echo "$imports") <(echo "$allowed" | sort -u))
  echo "$file: $(echo "$imports" | wc -l) functions imported from $(echo "$imports" | cut -d' ' -f1 | sort -u | wc -l) DLLs"
  if [ -n "$missing" ]; then
    echo "$file imports what the list of Windows 7 SP1's functions does not hold (bind it at run time, or check its" >&2
    echo "minimum version and add it to $list):" >&2
    echo "$missing" | sed 's/^/  /' >&2
    status=1
  fi
done
exit "$status"
