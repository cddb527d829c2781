#!/usr/bin/env bash
# The ways to a link that is up (survey list, manual profile, WPS after the forced password change),
# each walked in its own pair of namespaces with its own display, at the same time: most of a walk is
# the wizard waiting for the adapter to restart.
#   gui_xvfb_paths.sh SETUP UCP_SIM PAGE_REVIEW
# Exit 0 both passed, 1 one failed, 77 skipped (not root, or a tool is missing).
set -uo pipefail

HERE=$(dirname "$0")
SETUP=${1:?Setup}
SIM=${2:?ucp-sim}
PAGE_REVIEW=${3:?page-review}
OUT=$(mktemp -d)
trap 'rm -rf "$OUT"' EXIT

# The link status page with the link up, drawn offscreen, for the walks to compare the window with.
QT_QPA_PLATFORM=offscreen "$PAGE_REVIEW" "$OUT/review" >"$OUT/review.log" 2>&1 || {
    cat "$OUT/review.log"
    echo "FAIL: page-review did not render the pages"
    exit 1
}

WALKS=(survey-connect manual-profile factory-wps)
declare -A PID
for walk in "${WALKS[@]}"; do
    bash "$HERE/gui_xvfb_test.sh" "$SETUP" "$SIM" "$walk" "$OUT/review/TFrameLinkStatus.png" >"$OUT/$walk" 2>&1 &
    PID[$walk]=$!
done

status=0
skipped=0
for walk in "${WALKS[@]}"; do
    wait "${PID[$walk]}"
    code=$?
    echo "==== $walk (exit $code)"
    cat "$OUT/$walk"
    case $code in
    0) ;;
    77) skipped=$((skipped + 1)) ;;
    *) status=1 ;;
    esac
done
[ "$status" -eq 0 ] && [ "$skipped" -gt 0 ] && exit 77
exit "$status"
