# For the tests that run whole programs. A check is a function that succeeds; what it prints shows when it fails.

passed=0
failed=0

# check DESCRIPTION COMMAND...
check() {
    if "${@:2}" >"$work/check.out" 2>&1; then
        passed=$((passed + 1))
        echo "ok    $1"
    else
        failed=$((failed + 1))
        echo "FAIL  $1"
        tail -n 12 "$work/check.out" | sed 's/^/      /'
    fi
}

# Prints the tally, and succeeds when nothing failed.
summarise() {
    echo "$passed passed, $failed failed"
    ((failed == 0))
}
