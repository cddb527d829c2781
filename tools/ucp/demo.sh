#!/usr/bin/env bash
# A simulated adapter in a private network namespace, and ucp in another, joined by a veth pair:
# discover it, survey, configure it for the WPA network "HomeNet", read the link status.
# Nothing is sent over this computer's own interfaces; the namespaces are removed on exit.
#   sudo tools/ucp/demo.sh [FOLDER_WITH_UCP_AND_UCP_SIM]      (default: build/bin)
set -uo pipefail

HERE=$(cd "$(dirname "$0")" && pwd)
ROOT=$(cd "$HERE/../.." && pwd)
BIN=${1:-$ROOT/build/bin}
UCP=$BIN/ucp
SIM=$BIN/ucp-sim
SCENARIO=$ROOT/tools/ucp-sim/examples/home.json

[ "$(id -u)" -eq 0 ] || { echo "demo.sh makes network namespaces: run it as root (sudo)"; exit 1; }
for program in "$UCP" "$SIM"; do
    [ -x "$program" ] || { echo "missing $program: build first (scripts/run or cmake --build build)"; exit 1; }
done
command -v ip >/dev/null || { echo "ip (iproute2) is needed"; exit 1; }

TAG="ucpdemo$$"
WORK=$(mktemp -d)
cleanup() {
    local ns pid
    for ns in "$TAG-client" "$TAG-adapter"; do
        for pid in $(ip netns pids "$ns" 2>/dev/null); do kill -TERM "$pid" 2>/dev/null; done
    done
    sleep 0.2
    for ns in "$TAG-client" "$TAG-adapter"; do
        for pid in $(ip netns pids "$ns" 2>/dev/null); do kill -KILL "$pid" 2>/dev/null; done
        ip netns del "$ns" 2>/dev/null
    done
    rm -rf "$WORK"
}
trap cleanup EXIT
trap 'exit 1' INT TERM

set -e
ip netns add "$TAG-client"
ip netns add "$TAG-adapter"
ip link add ucp0 netns "$TAG-client" type veth peer name ucp0 netns "$TAG-adapter"
address=1
for ns in "$TAG-client" "$TAG-adapter"; do
    ip -n "$ns" link set lo up
    ip -n "$ns" addr add "10.77.0.$address/24" dev ucp0
    ip -n "$ns" link set ucp0 up
    ip -n "$ns" route add default dev ucp0 # so 255.255.255.255 leaves through ucp0 only
    address=$((address + 1))
done
set +e

echo "== ucp-sim --scenario tools/ucp-sim/examples/home.json --time-scale 0.2"
ip netns exec "$TAG-adapter" "$SIM" --scenario "$SCENARIO" --time-scale 0.2 >"$WORK/sim.out" 2>"$WORK/sim.log" &
for _ in $(seq 50); do grep -q '^ready' "$WORK/sim.out" 2>/dev/null && break; sleep 0.1; done
grep -q '^ready' "$WORK/sim.out" || { echo "ucp-sim did not start:"; cat "$WORK/sim.log"; exit 1; }

printf '%s\n' 'correct horse' >"$WORK/psk"
ucp() {
    echo
    echo "== ucp $*"
    # The factory password, named here so that the demo never reads or changes your keyring.
    ip netns exec "$TAG-client" env -u DBUS_SESSION_BUS_ADDRESS UCP_PASSWORD=pelto "$UCP" "$@"
    echo "(exit $?)"
}
ucp discover
ucp survey --wait 3
ucp configure --ssid HomeNet --security wpa2 --psk-file "$WORK/psk" --dhcp
ucp --json status
