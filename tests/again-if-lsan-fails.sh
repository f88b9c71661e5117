#!/usr/bin/env bash
# usage: tests/again-if-lsan-fails.sh PROGRAM [ARGUMENT...]
# Now and then LeakSanitizer's own tracer dies while it stops the threads at exit. That is no leak and no fault of
# the program, so such a run is played once more. Any other failure stands.
set -uo pipefail
log=$(mktemp)
trap 'rm -f "$log"' EXIT
"$@" 2>&1 | tee "$log"
status=${PIPESTATUS[0]}
if ((status != 0)) && grep -q "LeakSanitizer has encountered a fatal error" "$log"; then
    echo "LeakSanitizer failed, not the program: once more"
    "$@"
    status=$?
fi
exit "$status"
