#!/usr/bin/env bash
# One real-network case: ucp-sim and a client (ucp-driver or ucp), each in a network namespace of
# its own, joined by veth pairs that are created straight inside those namespaces. Nothing is
# created on, or sent over, the host's own interfaces. Everything is torn down on exit, whatever
# happens.
#   run-case.sh CASE UCP_SIM UCP_DRIVER [UCP [FLOODER]]
# Exit 0 passed, 1 failed, 77 skipped (not root, or no network namespaces here).
set -uo pipefail

CASE=${1:?case}
SIM=${2:?ucp-sim}
DRIVER=${3:?ucp-driver}
UCP=${4:-}
FLOODER=${5:-}
FLOOD_SECONDS=${FLOOD_SECONDS:-60}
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
LISTENER_PIDS=()
SIM_LIFETIME=80 # seconds; a simulator never outlives a stuck case by much

cleanup() {
    local pid ns
    for pid in "${SIM_PIDS[@]}" "${LISTENER_PIDS[@]}"; do kill -TERM "$pid" 2>/dev/null; done
    for pid in "${SIM_PIDS[@]}" "${LISTENER_PIDS[@]}"; do wait "$pid" 2>/dev/null; done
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
    case $scenario in
    -) ;;
    /*) options=(--scenario "$scenario") ;;
    *) options=(--scenario "$HERE/scenarios/$scenario") ;;
    esac
    ip netns exec "$TAG-$member" timeout "$SIM_LIFETIME" "$SIM" "${options[@]}" -v "$@" >"$out" 2>"$WORK/sim-$member.log" &
    SIM_PIDS+=($!)
    await_ready "$out" $! "ucp-sim in $member"
}

# Waits (bounded) until the program PID says "ready" in OUT.
await_ready() {
    local out=$1 pid=$2 what=$3 tries=0
    until grep -q '^ready' "$out" 2>/dev/null; do
        kill -0 "$pid" 2>/dev/null || fail "$what exited early"
        tries=$((tries + 1))
        [ "$tries" -le 100 ] || fail "$what did not get ready in 10 s"
        sleep 0.1
    done
}

# Stops the adapter's simulator and starts it again, in the same namespace, with another
# scenario: start_sim's arguments. Its log so far goes to sim-MEMBER-before.log.
restart_sim() {
    local member=$1 pid
    for pid in "${SIM_PIDS[@]}"; do kill -TERM "$pid" 2>/dev/null; done
    for pid in "${SIM_PIDS[@]}"; do wait "$pid" 2>/dev/null; done
    SIM_PIDS=()
    cat "$WORK/sim-$member.log" >>"$WORK/sim-$member-before.log"
    rm -f "$WORK/sim-$member.out"
    start_sim "$@"
}

# Starts the flooder in one of its listening modes (--forge, --discovery-burst N) in a namespace
# and waits (bounded) until it listens; what it did goes to MEMBER.log.
start_listener() {
    local member=$1
    shift
    [ -n "$FLOODER" ] || skip "no flooder given"
    ip netns exec "$TAG-$member" timeout "$SIM_LIFETIME" "$FLOODER" "$@" --seconds "$SIM_LIFETIME" \
        >"$WORK/$member.log" 2>&1 &
    LISTENER_PIDS+=($!)
    await_ready "$WORK/$member.log" $! "the flooder in $member"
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

# A secret in a file of its own, as ucp takes secrets.
secret_file() {
    printf '%s\n' "$2" >"$WORK/$1"
    echo "$WORK/$1"
}

# Runs ucp in the client namespace within LIMIT seconds; sets OUTPUT (stdout), ERRORS (stderr)
# and STATUS. The credential store is left out of reach (these runs name their passwords) unless
# start_keyring gave the namespace one.
run_ucp() {
    local limit=$1
    shift
    [ -n "$UCP" ] || skip "no ucp given"
    OUTPUT=$(ip netns exec "$TAG-client" env -u DBUS_SESSION_BUS_ADDRESS ${KEYRING_BUS:+HOME="$WORK/home" \
        DBUS_SESSION_BUS_ADDRESS="$KEYRING_BUS"} timeout "$limit" "$UCP" "$@" 2>"$WORK/ucp.err")
    STATUS=$?
    ERRORS=$(cat "$WORK/ucp.err")
    { echo "== ucp $*"; cat "$WORK/ucp.err"; } >>"$WORK/ucp.log"
    echo "ucp $*: exit $STATUS"
    echo "$OUTPUT"
}

# A private session bus and Secret Service in the client namespace, for the ucp runs that follow;
# both die with the namespace.
start_keyring() {
    command -v dbus-daemon >/dev/null 2>&1 || skip "dbus-daemon is not installed"
    command -v gnome-keyring-daemon >/dev/null 2>&1 || skip "gnome-keyring-daemon is not installed"
    mkdir -p "$WORK/home"
    KEYRING_BUS=$(ip netns exec "$TAG-client" env HOME="$WORK/home" dbus-daemon --session --fork \
        --address="unix:path=$WORK/bus" --print-address=1 | head -n 1)
    [ -n "$KEYRING_BUS" ] || fail "no session bus"
    printf test | ip netns exec "$TAG-client" env HOME="$WORK/home" DBUS_SESSION_BUS_ADDRESS="$KEYRING_BUS" \
        gnome-keyring-daemon --replace --unlock --components=secrets --daemonize >/dev/null ||
        fail "no Secret Service"
}

expect_errors() {
    grep -qF -- "$1" <<<"$ERRORS" || fail "stderr lacks $1"
}

expect_output_re() {
    grep -qE -- "$1" <<<"$OUTPUT" || fail "output does not match $1"
}

expect_sim_log() {
    grep -qF -- "$2" "$WORK/sim-$1.log" || fail "the adapter's log lacks $2"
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

# The stored profile, as jq reads it from ucp-sim's state file: FIELD of the profile in effect
# ("configuration") or staged for the next restart ("stagedConfiguration").
profile_of() {
    jq -c --arg part "$2" '.adapters[0][$part] | {ssid, security, psk, wepKeyIndex, wepKey1: .wepKeys[0]}' "$1"
}

# What the fault matrix asked for, as profile_of prints it; the password it asked for.
asked_profile() {
    case $1 in
    wpa) echo '{"ssid":"HomeNet","security":5,"psk":"correct horse","wepKeyIndex":0,"wepKey1":""}' ;;
    wep) echo '{"ssid":"Attic","security":2,"psk":"","wepKeyIndex":0,"wepKey1":"EE62A086E715F5ED69A4452179"}' ;;
    pbc) echo '{"ssid":"HomeNet","security":6,"psk":"correct horse","wepKeyIndex":0,"wepKey1":""}' ;;
    esac
}

# Success: the adapter holds exactly what was asked for. Failure: each part it holds, in effect
# or staged, is either what it held before or what was asked for, never a blend of the two.
expect_stored() {
    local run=$1 result=$2 before="$WORK/state-before.json" after="$WORK/state.json" part old new now
    new=$(asked_profile "$run")
    [ -n "$new" ] || return 0
    local asked_password=pelto
    [ "$run" = wpa ] && asked_password=n3w-secret
    if [ "$result" -eq 0 ]; then
        [ "$(profile_of "$after" configuration)" = "$new" ] ||
            fail "reported success, but the adapter holds $(profile_of "$after" configuration)"
        [ "$(jq -r '.adapters[0].password' "$after")" = "$asked_password" ] ||
            fail "reported success, but the adapter's password is not the one asked for"
        return 0
    fi
    for part in configuration stagedConfiguration; do
        old=$(profile_of "$before" configuration)
        now=$(profile_of "$after" "$part")
        [ "$now" = "$old" ] || [ "$now" = "$new" ] || fail "$part is a mix: $now (before $old, asked $new)"
    done
    for part in password stagedPassword; do
        now=$(jq -r ".adapters[0].$part" "$after")
        [ "$now" = pelto ] || [ "$now" = "$asked_password" ] || fail "$part is neither the old nor the new one"
    done
}

case "$CASE" in
fault)
    # One run of the fault matrix (tests/netns/fault-matrix.sh sets FAULT_*).
    : "${FAULT_NAME:?} ${FAULT_FILTER:?} ${FAULT_RUN:?} ${FAULT_EXIT:?} ${FAULT_MESSAGE:?} ${FAULT_LIMIT:?}"
    command -v jq >/dev/null 2>&1 || skip "jq is not installed"
    SIM_LIFETIME=$((FAULT_LIMIT + 30))
    make_pair
    jq "$FAULT_FILTER" "$HERE/scenarios/fault-base.json" >"$WORK/scenario.json" || fail "bad filter $FAULT_FILTER"
    # The remembered run plays its fault only once a password is remembered.
    first_scenario=$WORK/scenario.json
    [ "$FAULT_RUN" = remembered ] && first_scenario=$HERE/scenarios/fault-base.json
    start_sim adapter "$first_scenario" --time-scale 0.2 --state-file "$WORK/state.json"
    cp "$WORK/state.json" "$WORK/state-before.json"
    pw=$(secret_file pw pelto)
    case $FAULT_RUN in
    login) run_ucp "$FAULT_LIMIT" login --password-file "$pw" ;;
    survey) run_ucp "$FAULT_LIMIT" survey --wait 3 --password-file "$pw" ;;
    wpa) run_ucp "$FAULT_LIMIT" configure --ssid HomeNet --security wpa2 --psk-file "$(secret_file psk 'correct horse')" \
        --new-password-file "$(secret_file new n3w-secret)" --password-file "$pw" ;;
    wep) run_ucp "$FAULT_LIMIT" configure --ssid Attic --security wep128 \
        --wep-key-file "$(secret_file key EE62A086E715F5ED69A4452179)" --password-file "$pw" ;;
    pbc) run_ucp "$FAULT_LIMIT" wps pbc --password-file "$pw" ;;
    staged)
        start_keyring
        run_ucp 30 configure --ssid HomeNet --security wpa2 --psk-file "$(secret_file psk 'correct horse')" \
            --new-password-file "$(secret_file new n3w-secret)" --remember --password-file "$pw"
        if [ "$FAULT_NAME" = staged ]; then
            expect_status 1
            expect_errors "the adapter reported a failure"
        else
            # Its answer lost, the password change is neither confirmed nor refused.
            [ "$STATUS" -ne 0 ] || fail "the configuration reported success"
        fi
        for _ in $(seq 100); do grep -qF 'new password in effect' "$WORK/sim-adapter.log" && break; sleep 0.2; done
        expect_sim_log adapter 'power cut'
        expect_sim_log adapter 'new password in effect'
        run_ucp 30 -v login
        expect_status 0
        expect_errors 'logged in with the staged password'
        STAGED_ERRORS=$ERRORS
        run_ucp 30 -v login
        expect_status 0
        expect_errors 'logged in with the remembered password'
        grep -qF n3w-secret "$WORK/ucp.log" && fail "a password was shown"
        ERRORS=$STAGED_ERRORS
        ;;
    remembered)
        # n3w-secret set and remembered against a prompt adapter; then that adapter plays the fault
        # with n3w-secret in effect: ucp, given no password, gets in with the remembered one and
        # configures, and a prompt adapter lets it in with the remembered password afterwards.
        start_keyring
        psk=$(secret_file psk 'correct horse')
        run_ucp "$FAULT_LIMIT" configure --ssid HomeNet --security wpa2 --psk-file "$psk" \
            --new-password-file "$(secret_file new n3w-secret)" --remember --password-file "$pw"
        expect_status 0
        jq '.password = "n3w-secret"' "$WORK/scenario.json" >"$WORK/faulty.json"
        jq '.password = "n3w-secret"' "$HERE/scenarios/fault-base.json" >"$WORK/prompt.json"
        restart_sim adapter "$WORK/faulty.json" --time-scale 0.2 --state-file "$WORK/state.json"
        run_ucp 30 -v login
        expect_status 0
        expect_errors 'logged in with the remembered password'
        run_ucp "$FAULT_LIMIT" configure --ssid HomeNet --security wpa2 --psk-file "$psk"
        expect_status 0
        restart_sim adapter "$WORK/prompt.json" --time-scale 0.2 --state-file "$WORK/state.json"
        run_ucp 30 -v login
        grep -qF n3w-secret "$WORK/ucp.log" && fail "a password was shown"
        ;;
    *) fail "unknown run $FAULT_RUN" ;;
    esac
    echo "$ERRORS" | tail -n 3
    [ "$STATUS" -ne 124 ] || fail "ucp did not end within $FAULT_LIMIT s"
    expect_status "$FAULT_EXIT"
    grep -qF -- "$FAULT_MESSAGE" <<<"$OUTPUT$ERRORS" || fail "neither stdout nor stderr says: $FAULT_MESSAGE"
    expect_stored "$FAULT_RUN" "$STATUS"
    echo "took $SECONDS s"
    ;;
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
ucp-wrong-password)
    make_pair
    start_sim adapter ucp-home.json --time-scale 0.2
    run_ucp 30 --json login --password-file "$(secret_file wrong not-the-password)"
    expect_status 5
    expect_output '"result":5'
    expect_errors 'no answer from the adapter'
    expect_sim_log adapter 'not deciphered'
    ;;
ucp-password-rule)
    # A password the adapter cannot take is refused with the rule and exit 2 before anything is
    # sent; the same adapter then hears a valid login, so its silence before was ucp's.
    make_pair
    start_sim adapter ucp-home.json --time-scale 0.2
    run_ucp 30 login --password-file "$(secret_file umlaut 'pässwort')"
    expect_status 2
    expect_errors "ucp: --password-file: The adapter's password may use only the letters A–Z"
    UCP_PASSWORD='p€ss' run_ucp 30 --json survey
    expect_status 2
    expect_output '"message_key":"ErDevicePassword"'
    run_ucp 30 configure --ssid HomeNet --security none --password-file "$(secret_file pw pelto)" \
        --new-password-file "$(secret_file cjk '密码密码')"
    expect_status 2
    expect_errors 'ucp: --new-password-file: '
    grep -qF 'from 10.77.0.1:' "$WORK/sim-adapter.log" && fail "the adapter heard from a refused ucp"
    run_ucp 30 login --password-file "$(secret_file pw pelto)"
    expect_status 0
    expect_sim_log adapter 'from 10.77.0.1:'
    ;;
ucp-flood)
    # A hostile device beside the adapter floods the LAN for a minute (survey answers with the
    # adapter's MAC and its password, discovery answers, junk; names with escape sequences and
    # bidi overrides) while ucp surveys again and again: every survey still lists the adapter's
    # own networks and nothing of the flood, and ucp's log stays within its bound and holds no
    # raw control or bidi character.
    [ -n "$FLOODER" ] || skip "no flooder given"
    SIM_LIFETIME=$((FLOOD_SECONDS + 40))
    make_bridge adapter flooder
    start_sim adapter ucp-home.json --time-scale 0.2
    mkdir "$WORK/bin"
    cp "$UCP" "$WORK/bin/ucp"
    : >"$WORK/bin/ucp.Log"
    UCP="$WORK/bin/ucp"
    ip netns exec "$TAG-flooder" timeout $((FLOOD_SECONDS + 10)) "$FLOODER" --mac 00:0C:43:26:60:01 \
        --password pelto --seconds "$FLOOD_SECONDS" --rate 400 >"$WORK/flooder.out" 2>&1 &
    flooder_pid=$!
    pw=$(secret_file pw pelto)
    surveys=0
    while kill -0 "$flooder_pid" 2>/dev/null; do
        run_ucp 30 --json survey --wait 3 --password-file "$pw"
        kill -0 "$flooder_pid" 2>/dev/null || break # the last survey may have outlived the flood
        expect_status 0
        for ssid in HomeNet Attic "Cafe Guest"; do expect_output "\"ssid\":\"$ssid\""; done
        grep -qF flood <<<"$OUTPUT" && fail "a survey lists a flooded network"
        surveys=$((surveys + 1))
    done
    wait "$flooder_pid" || fail "the flooder failed: $(cat "$WORK/flooder.out")"
    [ "$surveys" -ge 3 ] || fail "only $surveys surveys ended during the flood"
    echo "$surveys surveys during the flood; flooder $(cat "$WORK/flooder.out")"
    bound=$((4 * 1024 * 1024))
    for log in "$WORK"/bin/ucp.Log*; do
        size=$(stat -c %s "$log")
        echo "$(basename "$log"): $size bytes"
        [ "$size" -le "$bound" ] || fail "$(basename "$log") is past its bound: $size bytes"
        LC_ALL=C grep -qP '[\x00-\x08\x0B\x0C\x0E-\x1F\x7F]|\xC2[\x80-\x9F]|\xE2\x80[\xA8-\xAE]|\xE2\x81[\xA6-\xA9]' "$log" &&
            fail "$(basename "$log") holds a raw control or bidi character"
    done
    grep -qF 'answers dropped (no survey open, or not from the adapter)' "$WORK/bin/ucp.Log" ||
        fail "the log does not count the dropped answers"
    ;;
ucp-forged)
    # A forger beside the adapter, with its MAC and password, answers the configuration, the
    # restart and the link status at once from its own address, all as gone well; the adapter
    # itself refuses the configuration. ucp goes by the adapter's own answers: exit 1, no link
    # shown, and the adapter still holds its old network.
    command -v jq >/dev/null 2>&1 || skip "jq is not installed"
    make_bridge adapter forger
    jq '.faults = {fail: {SetConfiguration: true}}' "$HERE/scenarios/fault-base.json" >"$WORK/scenario.json"
    start_sim adapter "$WORK/scenario.json" --time-scale 0.2 --state-file "$WORK/state.json"
    cp "$WORK/state.json" "$WORK/state-before.json"
    start_listener forger --forge --mac 00:0C:43:26:60:01 --password pelto
    run_ucp 60 configure --ssid HomeNet --security wpa2 --psk-file "$(secret_file psk 'correct horse')" \
        --password-file "$(secret_file pw pelto)"
    expect_status 1
    expect_errors 'the adapter reported a failure'
    grep -qF 'link: connected' <<<"$OUTPUT$ERRORS" && fail "a forged link was shown"
    grep -qF 'forged SetConfiguration' "$WORK/forger.log" || fail "the forger did not answer the configuration"
    [ "$(profile_of "$WORK/state.json" configuration)" = "$(profile_of "$WORK/state-before.json" configuration)" ] ||
        fail "the adapter's network changed: $(profile_of "$WORK/state.json" configuration)"
    ;;
ucp-discover-flood)
    # 600 made-up adapters answer a discovery at once, the adapter itself 300 ms later: the list
    # is cut at 512 and ucp says so; the adapter named with --target still gets in.
    command -v jq >/dev/null 2>&1 || skip "jq is not installed"
    make_bridge adapter flooder
    jq '.faults = {delayMs: {ScanAP: 300}}' "$HERE/scenarios/ucp-home.json" >"$WORK/scenario.json"
    start_sim adapter "$WORK/scenario.json"
    start_listener flooder --discovery-burst 600
    run_ucp 30 discover >/dev/null
    expect_status 0
    expect_count '  MAC ' 512
    expect_errors 'ucp: more than 512 adapters answered; the list is cut (name yours with --target MAC)'
    run_ucp 30 --json discover --target 01:60:26:43:0C:00
    expect_status 0
    expect_output '"overflowed":true'
    expect_count '"mac":' 1
    expect_output '"mac":"01:60:26:43:0C:00"'
    [ "$(grep -c '^sent 600 discovery answers' "$WORK/flooder.log")" -eq 2 ] || fail "the flooder did not answer both"
    ;;
ucp-interrupt)
    # Ctrl+C in the middle of a survey: ucp logs out of the adapter and ends at once.
    make_pair
    start_sim adapter ucp-home.json --time-scale 0.2
    ip netns exec "$TAG-client" env -u DBUS_SESSION_BUS_ADDRESS "$UCP" survey --wait 30 2>"$WORK/ucp.err" &
    ucp_pid=$!
    for _ in $(seq 100); do grep -qF 'rx GetSiteList' "$WORK/sim-adapter.log" && break; sleep 0.1; done
    expect_sim_log adapter 'rx GetSiteList'
    kill -INT "$ucp_pid"
    for _ in $(seq 50); do kill -0 "$ucp_pid" 2>/dev/null || break; sleep 0.1; done
    kill -0 "$ucp_pid" 2>/dev/null && fail "ucp still runs after Ctrl+C"
    wait "$ucp_pid"
    STATUS=$?
    expect_status 130
    for _ in $(seq 20); do grep -qF 'rx Logout' "$WORK/sim-adapter.log" && break; sleep 0.1; done
    expect_sim_log adapter 'rx Logout'
    ;;
ucp-discover-two)
    make_bridge den attic
    start_sim den discover-den.json
    start_sim attic discover-attic.json
    run_ucp 30 --json discover
    expect_status 0
    expect_count '"mac":' 2
    expect_output '"name":"Den"'
    expect_output '"name":"Attic"'
    expect_output '"mac":"01:60:26:43:0C:00"'
    expect_output '"mac":"02:60:26:43:0C:00"'
    run_ucp 30 discover --target 01:60:26:43:0C:00
    expect_status 0
    expect_output 'WPA/WPA2 Personal'
    grep -qF Attic <<<"$OUTPUT" && fail "--target let another adapter through"
    ;;
ucp-configure-wpa)
    SIM_LIFETIME=200
    make_pair
    start_sim adapter ucp-home.json --time-scale 0.2
    run_ucp 150 -v configure --ssid HomeNet --security wpa2 --psk-file "$(secret_file psk 'correct horse')" \
        --password-file "$(secret_file pw pelto)"
    expect_status 0
    expect_output 'link: connected to "HomeNet", signal 82%'
    expect_errors 's] sending the configuration'
    expect_errors 's] waiting for the adapter to come back'
    expect_errors 's] asking for the link status'
    grep -qF 'sending the configuration' <<<"$OUTPUT" && fail "progress lines on stdout"
    grep -qF 'correct horse' "$WORK/ucp.log" "$WORK/sim-adapter.log" && fail "a secret was shown"
    ;;
ucp-configure-wep128)
    SIM_LIFETIME=200
    make_pair
    start_sim adapter ucp-home.json --time-scale 0.2
    run_ucp 150 --json configure --ssid Attic --security wep128 \
        --wep-passphrase-file "$(secret_file wep 'attic door')" --password-file "$(secret_file pw pelto)"
    expect_status 0
    expect_output_re '"link":\{"signal":45,"ssid":"Attic","state":[1-9]'
    [ -z "$ERRORS" ] || fail "--json runs are quiet on stderr"
    ;;
ucp-static-new-password)
    SIM_LIFETIME=200
    make_pair
    start_sim adapter ucp-home.json --time-scale 0.2
    run_ucp 150 --json configure --ssid HomeNet --security wpa --psk-file "$(secret_file psk 'correct horse')" \
        --static 10.77.0.50 --mask 255.255.255.0 --gateway 10.77.0.1 --new-password-file "$(secret_file new 'n3w-secret')" \
        --password-file "$(secret_file pw pelto)"
    expect_status 0
    expect_output_re '"link":\{"signal":82,"ssid":"HomeNet","state":[1-9]'
    expect_sim_log adapter 'lan=static ip=10.77.0.50 mask=255.255.255.0 gateway=10.77.0.1'
    expect_sim_log adapter 'new password in effect'
    run_ucp 30 --json login --password-file "$(secret_file pw pelto)"
    expect_status 5
    UCP_PASSWORD=n3w-secret run_ucp 30 --json login
    expect_status 0
    expect_output '"mac":"00:0C:43:26:60:01"'
    ;;
ucp-wps-pbc)
    SIM_LIFETIME=200
    make_pair
    start_sim adapter ucp-home.json --time-scale 0.2
    run_ucp 180 --json wps pbc --password-file "$(secret_file pw pelto)"
    expect_status 0
    expect_output '"wps_state":3'
    expect_output_re '"link":\{"signal":82,"ssid":"HomeNet","state":[1-9]'
    ;;
ucp-wps-pin)
    SIM_LIFETIME=200
    make_pair
    start_sim adapter ucp-home.json --time-scale 0.2
    run_ucp 180 wps pin --password-file "$(secret_file pw pelto)"
    expect_status 0
    expect_output 'WPS PIN 00001234'
    expect_output 'WPS done'
    expect_output 'link: connected to "HomeNet"'
    ;;
ucp-silent-after-reboot)
    SIM_LIFETIME=200
    make_pair
    start_sim adapter ucp-silent.json
    run_ucp 150 --json configure --ssid HomeNet --security wpa --psk-file "$(secret_file psk 'correct horse')" \
        --password-file "$(secret_file pw pelto)"
    expect_status 5
    expect_output '"state":0'
    expect_output 'did not answer after its restart'
    expect_sim_log adapter 'rebooting, silent'
    ;;
*)
    echo "unknown case $CASE"
    exit 2
    ;;
esac
echo "PASS ($CASE)"
