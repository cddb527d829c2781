#!/usr/bin/env bash
# The shipped Setup carries none of the start-up bench's hooks: no bench symbol and no bench or check
# variable among its strings. setup-bench, the same start with the hooks, must show them, or the
# markers below have gone stale and this check proves nothing.
#   bench_free_test.sh SETUP SETUP_BENCH
set -uo pipefail
SETUP=${1:?Setup} BENCH=${2:?setup-bench}
markers() { # <binary>: the bench markers it holds, one per line
    { nm -C "$1" 2>/dev/null | grep -oiE 'bench[a-z0-9_]*'; strings "$1" | grep -oE 'SETUP_(BENCH|CHECK)_[A-Z0-9_]+'; } | sort -u
}
in_bench=$(markers "$BENCH")
[ -n "$in_bench" ] || { echo "FAIL: setup-bench shows no bench marker: the check is stale"; exit 1; }
in_setup=$(markers "$SETUP")
[ -z "$in_setup" ] || { echo "FAIL: Setup carries bench code:"; echo "$in_setup"; exit 1; }
echo "PASS: Setup has none of setup-bench's $(wc -l <<<"$in_bench") markers"
