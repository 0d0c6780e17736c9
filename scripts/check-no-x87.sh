#!/usr/bin/env bash
# Fails when a 32-bit x86 binary holds an x87 floating-point instruction, and lists those it holds.
#   check-no-x87.sh OBJDUMP BINARY...
# The skin engine computes its colours and sizes in integers: the x87, which a 32-bit build computes floating
# point on, rounds otherwise than the SSE of the 64-bit build that the Windows suites run on machines that run
# no 32-bit programs, and the product would draw what no test saw.
set -euo pipefail
objdump=$1
shift
status=0
for binary in "$@"; do
  found=$("$objdump" -d --no-show-raw-insn "$binary" | { grep -oP ':\t\Kf[a-z0-9]+' || true; } | sort | uniq -c)
  if [ -n "$found" ]; then
    echo "check-no-x87: $binary holds x87 instructions (count, instruction):"
    echo "$found"
    status=1
  fi
done
exit "$status"
