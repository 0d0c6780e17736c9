#!/usr/bin/env bash
# Prints the include graph between the folders that hold sources (one node per folder) and checks it: no
# cycle, and no product folder includes from a layer above its own (pure <- win32 <- process, ui, skin <- app,
# the program's top; the skin engine reaches only pure code and the header-only handle and library-loading
# code). Exits 1 when a check fails.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/preamble.sh" helpers
cd "$root"

edges=$(git ls-files '*.cpp' '*.h' | while read -r file; do
    from=$(dirname "$file")
    sed -n 's/^#include "\([^"]*\)".*/\1/p' "$file" | while read -r included; do
        to=$(dirname "$included")
        if [ "$to" != "." ] && [ "$to" != "$from" ]; then echo "$from $to"; fi
    done
done | sort | uniq -c | awk '{print $2, $3, $1}')

echo "Include graph between folders (from -> to, number of includes):"
echo "$edges" | awk '{printf "  %-16s -> %-22s %s\n", $1, $2, $3}'

status=0
if ! order=$(echo "$edges" | awk '{print $1, $2}' | tsort 2>&1) || grep -q 'loop' <<<"$order"; then
    echo "A cycle:"; echo "$order"; status=1
else
    echo "No cycle. Folders from the top down:"; echo "$order" | sed 's/^/  /'
fi

# The product's layers, lowest first; an include never reaches a layer above its own (within a layer the cycle check rules).
layer() {
    case "$1" in
        core/pure | process/pure | skin/pure | resources) echo 0 ;;
        core/win32 | process/win32) echo 1 ;;
        process | ui | skin) echo 2 ;;
        app) echo 3 ;;
        *) echo "" ;;
    esac
}
while read -r from to _; do
    [ -n "$from" ] || continue
    lf=$(layer "$from") lt=$(layer "$to")
    if [ -n "$lf" ] && [ -n "$lt" ] && [ "$lt" -gt "$lf" ]; then
        echo "An edge that points up: $from -> $to"; status=1
    fi
done <<<"$edges"

# The include graph between the files of the skin engine (skin/ and skin/pure/; a .cpp and its .h are one
# node), checked for a cycle: each file can then be read knowing only the files it includes.
check_skin_files() {
    local file_edges order
    file_edges=$(git ls-files 'skin/*.cpp' 'skin/*.h' | while read -r file; do
        from=${file%.*}
        echo "$from $from"  # every node, also one that includes no other file of the engine
        sed -n 's/^#include "\(skin\/[^"]*\)\.h".*/\1/p' "$file" | while read -r to; do
            if [ "$to" != "$from" ]; then echo "$from $to"; fi
        done
    done | sort -u)

    echo "Include graph between the files of skin/ (a .cpp and its .h as one node; from -> to):"
    echo "$file_edges" | sed 's|skin/||g' | awk '
        $1 != $2 { to[$1] = to[$1] sep[$1] $2; sep[$1] = ", " }
        END { for (from in to) printf "  %-20s -> %s\n", from, to[from] }' | sort
    if ! order=$(tsort <<<"$file_edges" 2>&1) || grep -q 'loop' <<<"$order"; then
        echo "A cycle between the files of skin/:"; grep '^tsort' <<<"$order"; return 1
    fi
    echo "No cycle between the files of skin/."
}
check_skin_files || status=1
exit "$status"
