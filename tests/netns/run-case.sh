#!/usr/bin/env bash
# One real-network case: ucp-sim and ucp-driver, each in a network namespace of its own, joined
# by veth pairs that are created straight inside those namespaces. Nothing is created on, or
# sent over, the host's own interfaces. Everything is torn down on exit, whatever happens.
#   run-case.sh CASE UCP_SIM UCP_DRIVER
# Exit 0 passed, 1 failed, 77 skipped (not root, or no network namespaces here).
set -uo pipefail

CASE=${1:?case}
SIM=${2:?ucp-sim}
DRIVER=${3:?ucp-driver}
HERE=$(cd "$(dirname "$0")" && pwd)

skip() {
    echo "SKIP: $*"
    exit 77
}
[ "$(id -u)" -eq 0 ] || skip "creating network namespaces needs root"
command -v ip >/dev/null 2>&1 || skip "ip (iproute2) is not installed"
command -v timeout >/dev/null 2>&1 || skip "timeout (coreutils) is not installed"

TAG="ucp$$r$RANDOM"
WORK=$(mktemp -d)
NAMESPACES=()
SIM_PIDS=()

cleanup() {
    local pid ns
    for pid in "${SIM_PIDS[@]}"; do kill -TERM "$pid" 2>/dev/null; done
    for pid in "${SIM_PIDS[@]}"; do wait "$pid" 2>/dev/null; done
    for ns in "${NAMESPACES[@]}"; do
        # Anything still running in a namespace this script made was started by it.
        for pid in $(ip netns pids "$ns" 2>/dev/null); do kill -KILL "$pid" 2>/dev/null; done
        ip netns del "$ns" 2>/dev/null
    done
    rm -rf "$WORK"
}
trap cleanup EXIT
trap 'exit 1' INT TERM

fail() {
    echo "FAIL ($CASE): $*"
    for log in "$WORK"/*.log; do
        [ -f "$log" ] || continue
        echo "---- $(basename "$log")"
        tail -n 40 "$log"
    done
    exit 1
}

add_namespace() {
    local ns="$TAG-$1"
    ip netns add "$ns" || skip "ip netns add failed: no network namespaces here"
    NAMESPACES+=("$ns")
    ip -n "$ns" link set lo up
}

# Gives the namespace's ucp0 an address and a default route over it, so that the limited
# broadcast 255.255.255.255 leaves through ucp0 and nowhere else.
address_namespace() {
    local ns="$TAG-$1" address=$2
    ip -n "$ns" addr add "$address/24" dev ucp0 || fail "cannot address $ns"
    ip -n "$ns" link set ucp0 up || fail "cannot bring up ucp0 in $ns"
    ip -n "$ns" route add default dev ucp0 || fail "cannot route in $ns"
}

# Client and one adapter on a veth pair.
make_pair() {
    add_namespace client
    add_namespace adapter
    ip link add ucp0 netns "$TAG-client" type veth peer name ucp0 netns "$TAG-adapter" || skip "cannot create veth pairs"
    address_namespace client 10.77.0.1
    address_namespace adapter 10.77.0.2
}

# Client and several adapters on a bridge that lives in a namespace of its own.
make_bridge() {
    local i=1 member
    add_namespace bridge
    ip -n "$TAG-bridge" link add br0 type bridge || skip "cannot create a bridge"
    ip -n "$TAG-bridge" link set br0 up
    for member in client "$@"; do
        add_namespace "$member"
        ip link add ucp0 netns "$TAG-$member" type veth peer name "port$i" netns "$TAG-bridge" ||
            skip "cannot create veth pairs"
        ip -n "$TAG-bridge" link set "port$i" master br0 up
        address_namespace "$member" "10.77.0.$i"
        i=$((i + 1))
    done
}

# Starts ucp-sim in a namespace and waits (bounded) until it listens.
start_sim() {
    local member=$1 scenario=$2
    shift 2
    local out="$WORK/sim-$member.out" options=()
    [ "$scenario" = "-" ] || options=(--scenario "$HERE/scenarios/$scenario")
    ip netns exec "$TAG-$member" timeout 80 "$SIM" "${options[@]}" -v "$@" >"$out" 2>"$WORK/sim-$member.log" &
    SIM_PIDS+=($!)
    local pid=$! tries=0
    until grep -q '^ready' "$out" 2>/dev/null; do
        kill -0 "$pid" 2>/dev/null || fail "ucp-sim in $member exited early"
        tries=$((tries + 1))
        [ "$tries" -le 100 ] || fail "ucp-sim in $member did not get ready in 10 s"
        sleep 0.1
    done
}

# Runs the driver in the client namespace; sets OUTPUT and STATUS.
drive() {
    local password=$1
    shift
    printf '%s\n' "$password" >"$WORK/password"
    OUTPUT=$(ip netns exec "$TAG-client" timeout 30 "$DRIVER" "$@" --password-file "$WORK/password" -v \
        2>>"$WORK/driver.log")
    STATUS=$?
    echo "driver $*: exit $STATUS, $OUTPUT"
}

expect_status() {
    [ "$STATUS" -eq "$1" ] || fail "expected exit $1, got $STATUS"
}

expect_output() {
    grep -qF -- "$1" <<<"$OUTPUT" || fail "output lacks $1"
}

expect_count() {
    local count
    count=$(grep -oF -- "$1" <<<"$OUTPUT" | wc -l)
    [ "$count" -eq "$2" ] || fail "expected $2 x $1, found $count"
}

case "$CASE" in
login-ok)
    make_pair
    start_sim adapter login.json
    drive pelto login
    expect_status 0
    expect_output '"adapter":"00:0C:43:26:60:01"'
    expect_output '"port":6000'
    expect_output '"wpsPin":12345678'
    expect_output '"channels24":[1,6,11]'
    expect_output '"channels5":[36,40]'
    ;;
login-wrong-password)
    make_pair
    start_sim adapter login.json
    drive not-the-password login
    expect_status 5
    expect_output '"result":5'
    grep -q 'not deciphered' "$WORK/sim-adapter.log" || fail "the adapter did not see the login"
    ;;
login-refused)
    make_pair
    start_sim adapter refuse.json
    drive pelto login
    expect_status 6
    expect_output '"result":6'
    ;;
survey-merge)
    make_pair
    start_sim adapter survey.json
    drive pelto survey --collect-ms 2000
    expect_status 0
    expect_count '"ssid":' 3
    expect_output '"band":0,"channel":6,"security":2,"signal":82,"ssid":"HomeNet"'
    expect_output '"band":1,"channel":36,"security":2,"signal":64,"ssid":"HomeNet"'
    expect_output '"ssid":"Cafe Guest"'
    [ "$(grep -c 'survey in 6 answer' "$WORK/sim-adapter.log")" -eq 1 ] || fail "the survey was not split in six"
    ;;
discover-two)
    make_bridge den attic
    start_sim den discover-den.json
    start_sim attic discover-attic.json
    drive "" discover
    expect_status 0
    expect_count '"mac":' 2
    expect_output '"deviceName":"Den"'
    expect_output '"deviceName":"Attic"'
    expect_output '"mac":"00:0C:43:26:60:01"'
    expect_output '"mac":"00:0C:43:26:60:02"'
    ;;
sim-defaults)
    make_pair
    start_sim adapter - --bind ucp0 --time-scale 0.5
    drive pelto survey
    expect_status 0
    expect_output '"ssid":"HomeNet"'
    kill -TERM "${SIM_PIDS[0]}"
    SIM_STATUS=0
    timeout 10 tail --pid="${SIM_PIDS[0]}" -f /dev/null || fail "ucp-sim did not stop on SIGTERM"
    wait "${SIM_PIDS[0]}" || SIM_STATUS=$?
    [ "$SIM_STATUS" -eq 0 ] || fail "ucp-sim exited with $SIM_STATUS on SIGTERM"
    SIM_PIDS=()
    ;;
*)
    echo "unknown case $CASE"
    exit 2
    ;;
esac
echo "PASS ($CASE)"
