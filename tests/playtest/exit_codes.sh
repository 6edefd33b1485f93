#!/usr/bin/env bash
# The driver's exit codes: 0 for a good run, 2 with a message for a bad argument.
# Usage: exit_codes.sh PATH_TO_PLAYTEST
set -u
playtest="$1"
failures=0
err="$(mktemp)"
check() {
    local expected="$1"
    shift
    "$playtest" "$@" >/dev/null 2>"$err"
    local code=$?
    if [ "$code" -ne "$expected" ]; then
        echo "playtest $*: exit $code, expected $expected" >&2
        failures=$((failures + 1))
    elif [ "$expected" -eq 2 ] && [ ! -s "$err" ]; then
        echo "playtest $*: exit 2 without a message" >&2
        failures=$((failures + 1))
    fi
}
check 0 --list
check 0 --list --size 640x480
check 2
check 2 --bogus
check 2 --list --size abc
check 2 --list --size 0x480
check 2 --list --size 640x480x2
check 2 --list --frames -3
check 2 --list --seed minus
check 2 "no such scene"
rm -f "$err"
exit $((failures > 0))
