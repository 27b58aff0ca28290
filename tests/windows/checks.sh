# SPDX-License-Identifier: GPL-3.0-or-later
# The checks of a Windows test script, sourced by it: check NAME CONDITION
# [DETAIL] evaluates the condition and tells PASS or FAIL; checks_done tells
# the count and ends with the status.
passed=0 failed=0
check() {
    if eval "$2"; then
        echo "PASS: $1"
        passed=$((passed + 1))
    else
        echo "FAIL: $1${3:+ ($3)}"
        failed=$((failed + 1))
    fi
}
checks_done() {
    echo "$passed passed, $failed failed"
    [ "$failed" -eq 0 ]
}
