#!/usr/bin/env bash
# Runs several real-network cases at once, each in its own namespaces. The long cases spend
# nearly all their time in the client's fixed waits (about 21 s after a restart, 30 s after WPS),
# so running them side by side costs no more than the longest of them.
#   run-parallel.sh UCP_SIM UCP_DRIVER UCP CASE...
# Exit 0 all passed, 1 any failed, 77 all skipped.
set -uo pipefail

SIM=${1:?ucp-sim}
DRIVER=${2:?ucp-driver}
UCP=${3:?ucp}
shift 3
HERE=$(cd "$(dirname "$0")" && pwd)
OUT=$(mktemp -d)
trap 'rm -rf "$OUT"' EXIT

declare -A PIDS
for case in "$@"; do
    bash "$HERE/run-case.sh" "$case" "$SIM" "$DRIVER" "$UCP" >"$OUT/$case" 2>&1 &
    PIDS[$case]=$!
done

failed=0
skipped=0
for case in "$@"; do
    wait "${PIDS[$case]}"
    status=$?
    echo "==== $case: exit $status"
    cat "$OUT/$case"
    case $status in
    0) ;;
    77) skipped=$((skipped + 1)) ;;
    *) failed=$((failed + 1)) ;;
    esac
done
[ "$failed" -eq 0 ] || exit 1
[ "$skipped" -lt $# ] || exit 77
exit 0
