#!/usr/bin/env bash
# Holds screenshots against a reference picture: each may differ from it in at most the given share of its
# pixels (a pixel differs when a channel is more than 10 % off), and must have its size.
#   compare_screenshots.sh MAX_SHARE REFERENCE.bmp PICTURE.bmp...
set -euo pipefail
max_share=$1 reference=$2
shift 2
status=0
for picture in "$@"; do
    if [ ! -f "$picture" ]; then
        echo "missing: $picture"; status=1; continue
    fi
    if [ "$(identify -format '%wx%h' "$reference")" != "$(identify -format '%wx%h' "$picture")" ]; then
        echo "$(basename "$picture"): another size than $(basename "$reference")"; status=1; continue
    fi
    differing=$(compare -metric AE -fuzz 10% "$reference" "$picture" null: 2>&1 || true)
    total=$(identify -format '%[fx:w*h]' "$reference")
    echo "$(basename "$picture"): $differing of $total pixels differ from $(basename "$reference")"
    awk -v d="$differing" -v t="$total" -v m="$max_share" 'BEGIN { exit !(d <= t * m) }' || status=1
done
exit "$status"
