# shellcheck shell=bash
# Sourced, never run, by the test driver's shell tests, whose first argument is the driver:
#   source "$(dirname "$0")/PlaytestScript.sh"
# Sets $playtest to that driver, $routes to the recorded routes' folder and $work to a temporary
# folder that is removed at exit, and gives the readers of the driver's one-line JSON report.

playtest="${1:?usage: $0 PLAYTEST ...}"
# shellcheck disable=SC2034 # read by the scripts that source this
routes="$(dirname "${BASH_SOURCE[0]}")/../routes"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# field NAME <REPORT: the raw value of a report's field NAME (a string keeps its quotes).
field() { sed -n "s/.*\"$1\":\([^,}]*\).*/\1/p"; }

# won_cleanly REPORT: the run in the report file reached the finish without a death.
won_cleanly() { [ "$(field finished <"$1")" = true ] && [ "$(field deaths <"$1")" = 0 ]; }

# expect_exit CODE ARGS...: the driver run with ARGS exits with CODE, its output in $work/out and
# $work/err; otherwise the test fails with the driver's messages.
expect_exit() {
    local want="$1" got
    shift
    set +e
    "$playtest" "$@" >"$work/out" 2>"$work/err"
    got=$?
    set -e
    if [ "$got" -ne "$want" ]; then
        echo "playtest $*: exit $got, expected $want" >&2
        cat "$work/err" >&2
        exit 1
    fi
}
