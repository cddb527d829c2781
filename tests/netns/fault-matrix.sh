#!/usr/bin/env bash
# The fault matrix: ucp against ucp-sim playing one fault, for each fault and each run, every case
# in namespaces of its own and all of them side by side. run-case.sh's "fault" case does one run
# and checks its row: the exit status, what the user is told, that the run ended within its
# bound, and what the adapter holds afterwards. tools/ucp-sim/README.md shows the same table.
#   fault-matrix.sh UCP_SIM UCP_DRIVER UCP [FAULT...]
# Exit 0 all passed, 1 any failed, 77 all skipped.
set -uo pipefail

SIM=${1:?ucp-sim}
DRIVER=${2:?ucp-driver}
UCP=${3:?ucp}
shift 3
HERE=$(cd "$(dirname "$0")" && pwd)

# fault: the jq filter that adds it to scenarios/fault-base.json
declare -A FAULTS=(
    [none]='.'
    [drop]='.faults = {dropRate: 0.2, dropRequestRate: 0.2, seed: 2918}'
    [drop-twice]='.faults = {dropRate: 0.2, dropRequestRate: 0.2, seed: 11}'
    [duplicate]='.faults = {duplicates: 2}'
    [reorder]='.faults = {reorderRate: 0.5, seed: 3}'
    [delay]='.faults = {delayMs: {GetSiteList: 1900, GetLinkStatus: 1400, EnableWPS: 1400, SetConfiguration: 1900}}'
    [corrupt]='.faults = {corruptRate: 0.2, seed: 5}'
    [impostor]='.faults = {impostorMac: "00:0C:43:26:60:99"}'
    [replay]='.faults = {replay: true}'
    [silent]='.rebootSilenceMs = 3600000'
    [refuse]='.faults = {refuseLogin: true}'
    [fail-config]='.faults = {fail: {SetConfiguration: true}}'
    [fail-reboot]='.faults = {fail: {Reboot: true}}'
    # A hostile or crowded LAN.
    [site-flood]='.faults = {siteFlood: 2000}'
    [wps-lost]='.faults = {ignore: {GetLinkStatus: 2}}'
)
# Bounds in seconds; a configuration run waits about 45 s by design. WEP against an adapter that
# stays silent after its restart asks five times, about three minutes: tests/dispatch runs it in
# virtual time instead.
declare -A LIMITS=([login]=20 [survey]=25 [wpa]=150 [wep]=200 [pbc]=200)

LINK_UP='link: connected to'
NO_ANSWER='ucp: no answer from the adapter'
NOT_BACK='ucp: the adapter did not answer after its restart'
REFUSED='ucp: the adapter refused the login'
FAILED='ucp: the adapter reported a failure'
# fault run exit message
MATRIX="
none        login  0 answer port       5432
none        survey 0 \"HomeNet\"
none        wpa    0 $LINK_UP \"HomeNet\"
none        wep    0 $LINK_UP \"Attic\"
none        pbc    0 $LINK_UP \"HomeNet\"
drop        login  0 answer port       5432
drop        survey 0 \"HomeNet\"
drop        wpa    0 $LINK_UP \"HomeNet\"
drop        wep    0 $LINK_UP \"Attic\"
drop        pbc    0 $LINK_UP \"HomeNet\"
drop-twice  login  0 answer port       5432
drop-twice  survey 5 $NO_ANSWER
drop-twice  wpa    5 $NO_ANSWER
drop-twice  wep    5 $NO_ANSWER
drop-twice  pbc    5 $NO_ANSWER
duplicate   login  0 answer port       5432
duplicate   survey 0 \"HomeNet\"
duplicate   wpa    0 $LINK_UP \"HomeNet\"
duplicate   wep    0 $LINK_UP \"Attic\"
duplicate   pbc    0 $LINK_UP \"HomeNet\"
reorder     login  0 answer port       5432
reorder     survey 0 \"HomeNet\"
reorder     wpa    0 $LINK_UP \"HomeNet\"
reorder     wep    0 $LINK_UP \"Attic\"
reorder     pbc    0 $LINK_UP \"HomeNet\"
delay       login  0 answer port       5432
delay       survey 0 \"HomeNet\"
delay       wpa    0 $LINK_UP \"HomeNet\"
delay       wep    0 $LINK_UP \"Attic\"
delay       pbc    0 $LINK_UP \"HomeNet\"
corrupt     login  0 answer port       5432
corrupt     survey 0 \"HomeNet\"
corrupt     wpa    1 $FAILED
corrupt     wep    1 $FAILED
corrupt     pbc    0 $LINK_UP \"HomeNet\"
impostor    login  0 answer port       5432
impostor    survey 0 \"HomeNet\"
impostor    wpa    0 $LINK_UP \"HomeNet\"
impostor    wep    0 $LINK_UP \"Attic\"
impostor    pbc    0 $LINK_UP \"HomeNet\"
replay      login  0 answer port       5432
replay      survey 0 \"HomeNet\"
replay      wpa    0 $LINK_UP \"HomeNet\"
replay      wep    0 $LINK_UP \"Attic\"
replay      pbc    0 $LINK_UP \"HomeNet\"
silent      login  0 answer port       5432
silent      survey 0 \"HomeNet\"
silent      wpa    5 $NOT_BACK
silent      pbc    5 $NOT_BACK
refuse      login  6 $REFUSED
refuse      survey 6 $REFUSED
refuse      wpa    6 $REFUSED
refuse      wep    6 $REFUSED
refuse      pbc    6 $REFUSED
fail-config login  0 answer port       5432
fail-config survey 0 \"HomeNet\"
fail-config wpa    1 $FAILED
fail-config wep    1 $FAILED
fail-config pbc    1 $FAILED
fail-reboot login  0 answer port       5432
fail-reboot survey 0 \"HomeNet\"
fail-reboot wpa    1 $FAILED
fail-reboot wep    1 $FAILED
fail-reboot pbc    1 $FAILED
site-flood  survey 0 \"HomeNet\"
site-flood  wpa    0 $LINK_UP \"HomeNet\"
wps-lost    pbc    0 $LINK_UP \"HomeNet\"
"

# ---- two-port: the re-login against an adapter that also listens on its answer port and reads
# that port late, so that a Login sent straight after the Logout would be read first and its
# session ended by the Logout. One request of each command that may log in again goes unanswered.
FAULTS[two-port]='.answerPort = 6000 | .faults = {answerPortLagMs: 300, ignore: {GetSiteList: 1, SetConfiguration: 1, EnableWPS: 1}}'
MATRIX+="
two-port    login  0 answer port       6000
two-port    survey 0 \"HomeNet\"
two-port    wpa    0 $LINK_UP \"HomeNet\"
two-port    wep    0 $LINK_UP \"Attic\"
two-port    pbc    0 $LINK_UP \"HomeNet\"
"
# ---- end of two-port
# ---- The password left staged: the configuration fails after the adapter took the new
# password, and the adapter loses power right after. A second `ucp -v login`, with no password
# named, gets in with the staged one; a third with it as the remembered one. Both share a private
# credential store in the client's namespace.
FAULTS[staged]='.faults = {fail: {SetConfiguration: true}, powerCutAfter: {SetConfiguration: 1}}'
LIMITS[staged]=60
MATRIX+="
staged      staged 0 logged in with the staged password
"
# ---- end of the staged password
# ---- The password change carried out, its answer lost, and the power cut right after: the
# configuration fails, and the next login with no password named gets in with the staged password.
FAULTS[lost-change]='.faults = {lose: {ChangePassword: true}, powerCutAfter: {ChangePassword: 1}}'
MATRIX+="
lost-change staged 0 logged in with the staged password
"
# ---- Every login answered 3 s late, after the client has gone on to its next password: a
# password remembered before (n3w-secret, not the factory one) still logs in as the remembered
# one, a configuration goes through, and the remembered password is kept (ucp -v login against
# a prompt adapter afterwards). Three ucp runs and two configurations against a private
# credential store.
FAULTS[slow-login]='.faults = {delayMs: {Login: 3000}}'
LIMITS[remembered]=150
MATRIX+="
slow-login  remembered 0 logged in with the remembered password
"
# ---- Every answer of a configuration run 1.6 s late, beyond the client's reply timer: each one
# arrives while the request is asked again, or during the re-login that follows.
FAULTS[late]='.faults = {delayMs: {Login: 1600, Logout: 1600, Reboot: 1600, ChangePassword: 1600, SetConfiguration: 1600, GetLinkStatus: 1600}}'
MATRIX+="
late        wpa    0 $LINK_UP \"HomeNet\"
"
# ---- end of the late answers

ONLY=("$@")
OUT=$(mktemp -d)
trap 'rm -rf "$OUT"' EXIT

wanted() {
    [ ${#ONLY[@]} -eq 0 ] && return 0
    local f
    for f in "${ONLY[@]}"; do [ "$f" = "$1" ] && return 0; done
    return 1
}

# Setting up namespaces is the slow part of a short run when all start at once: the longest
# runs get theirs first.
declare -A PIDS
NAMES=()
for first in pbc remembered wpa wep staged survey login; do
    while read -r fault run status message; do
        [ -n "$fault" ] && [ "$run" = "$first" ] && wanted "$fault" || continue
        name="$fault-$run"
        NAMES+=("$name")
        FAULT_NAME=$fault FAULT_FILTER=${FAULTS[$fault]} FAULT_RUN=$run FAULT_EXIT=$status FAULT_MESSAGE=$message \
            FAULT_LIMIT=${LIMITS[$run]} bash "$HERE/run-case.sh" fault "$SIM" "$DRIVER" "$UCP" >"$OUT/$name" 2>&1 &
        PIDS[$name]=$!
    done <<<"$MATRIX"
done

failed=()
skipped=0
for name in "${NAMES[@]}"; do
    wait "${PIDS[$name]}"
    status=$?
    case $status in
    0) echo "pass  $name ($(grep -o '[0-9]* s$' "$OUT/$name" | tail -n 1))" ;;
    77) skipped=$((skipped + 1)) ;;
    *)
        failed+=("$name")
        echo "==== FAIL $name"
        cat "$OUT/$name"
        ;;
    esac
done
[ "$skipped" -eq 0 ] || echo "skipped: $skipped"
[ ${#failed[@]} -eq 0 ] || { echo "failed: ${failed[*]}"; exit 1; }
[ "$skipped" -lt ${#NAMES[@]} ] || exit 77
exit 0
