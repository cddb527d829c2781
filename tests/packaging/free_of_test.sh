#!/usr/bin/env bash
# The shipped Setup carries none of the code of a kind that belongs elsewhere: the start-up bench's
# hooks (no bench symbol, no bench or check variable among its strings) or the tests' doubles (the
# virtual clock). REFERENCE, a program built with that code, must show the markers, or they have
# gone stale and this check proves nothing.
#   free_of_test.sh bench|doubles SETUP REFERENCE
set -uo pipefail
KIND=${1:?bench or doubles} SETUP=${2:?Setup} REFERENCE=${3:?a program with the code}
markers() { # <binary>: the markers of KIND it holds, one per line
    case $KIND in
    bench) { nm -C "$1" 2>/dev/null | grep -oiE 'bench[a-z0-9_]*'; strings "$1" | grep -oE 'SETUP_(BENCH|CHECK)_[A-Z0-9_]+'; } ;;
    doubles) nm -C "$1" 2>/dev/null | grep -oE 'ManualClock|ManualTimer' ;;
    esac | sort -u
}
in_reference=$(markers "$REFERENCE")
[ -n "$in_reference" ] || { echo "FAIL: $(basename "$REFERENCE") shows no $KIND marker: the check is stale"; exit 1; }
in_setup=$(markers "$SETUP")
[ -z "$in_setup" ] || { echo "FAIL: Setup carries $KIND code:"; echo "$in_setup"; exit 1; }
echo "PASS: Setup has none of $(basename "$REFERENCE")'s $(wc -l <<<"$in_reference") $KIND markers"
