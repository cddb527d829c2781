#!/usr/bin/env bash
# The shipped Setup carries none of the tests' doubles (the virtual clock). page-review, which runs
# the pages on that clock, must show it, or the marker has gone stale and this check proves nothing.
#   double_free_test.sh SETUP PAGE_REVIEW
set -uo pipefail
SETUP=${1:?Setup} REVIEW=${2:?page-review}
doubles() { nm -C "$1" 2>/dev/null | grep -oE 'ManualClock|ManualTimer' | sort -u; }
[ -n "$(doubles "$REVIEW")" ] || { echo "FAIL: page-review shows no ManualClock: the check is stale"; exit 1; }
in_setup=$(doubles "$SETUP")
[ -z "$in_setup" ] || { echo "FAIL: Setup carries test doubles:"; echo "$in_setup"; exit 1; }
echo "PASS: Setup carries no test double"
