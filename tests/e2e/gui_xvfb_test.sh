#!/usr/bin/env bash
# The real Setup window under Xvfb, clicked through with xdotool from the Welcome page to the
# connect-method page against ucp-sim over a real (namespaced) network. The adapter's password is
# not the factory one and nothing is remembered, so the first login goes unanswered, the password
# prompt appears, the right password is typed, and the second login succeeds.
# WALK goes on from there to a link that is up:
#   login           stop at the connect-method page (the default)
#   survey-connect  Skip, pick the WPA network in the survey list, Connect, type its passphrase in the
#                   key dialog, configuration, link status page
#   manual-profile  Skip, Manual Setup, a fixed address, the SSID, WPA and its passphrase typed on the
#                   profile pages, confirmation, configuration, link status page
#   factory-wps     instead of the above: the adapter still has its factory password, so the first login
#                   succeeds and the new-password page follows; a new password typed twice, Use WPS, push
#                   button, the adapter joins HomeNet by WPS, configuration with the password change,
#                   link status page, the closing slides, Finish closes the window
# LINK_UP_PNG, needed by the last two, is the link status page with the link up as page-review
# renders it; the window must show the same picture.
#   gui_xvfb_test.sh SETUP UCP_SIM [WALK [LINK_UP_PNG]]
# Exit 0 passed, 1 failed, 77 skipped (not root, or a tool is missing).
# Setup and ucp-sim run only inside the two namespaces made here; they are joined by one veth pair,
# and everything is torn down on exit, whatever happens.
set -uo pipefail

SETUP=${1:?Setup}
SIM=${2:?ucp-sim}
WALK=${3:-login}
LINK_UP_PNG=${4:-}
case "$WALK" in
login) ;;
survey-connect | manual-profile | factory-wps)
    [ -f "$LINK_UP_PNG" ] || {
        echo "the walk $WALK needs the link status page as page-review renders it"
        exit 2
    }
    ;;
*)
    echo "unknown walk: $WALK"
    exit 2
    ;;
esac

skip() {
    echo "SKIP: $*"
    exit 77
}
[ "$(id -u)" -eq 0 ] || skip "creating network namespaces needs root"
for tool in ip Xvfb xdotool import timeout; do
    command -v "$tool" >/dev/null 2>&1 || skip "$tool is not installed"
done

ADAPTER_PASSWORD=gui-s3cret
HOME_PASSPHRASE='correct horse 24' # of HomeNet, the WPA network picked from the list
ATTIC_PASSPHRASE='attic-wpa key 7' # of "Attic 5G", the network typed by hand
TAG="gui$$r$RANDOM"
WORK=$(mktemp -d)
NAMESPACES=()
PIDS=()
# Seconds; no process outlives a stuck walk by much. A configuration run alone takes about 45 s of
# the wizard's own waits.
case "$WALK" in
login) LIFETIME=120 ;;
factory-wps) LIFETIME=220 ;; # WPS itself, then the same configuration run
*) LIFETIME=170 ;;
esac
CLIENT="$TAG-client"
ADAPTER="$TAG-adapter"

cleanup() {
    local pid ns
    for pid in "${PIDS[@]}"; do kill -TERM "$pid" 2>/dev/null; done
    for pid in "${PIDS[@]}"; do wait "$pid" 2>/dev/null; done
    for ns in "${NAMESPACES[@]}"; do
        # Anything still running in a namespace this script made was started by it.
        for pid in $(ip netns pids "$ns" 2>/dev/null); do kill -KILL "$pid" 2>/dev/null; done
        ip netns del "$ns" 2>/dev/null
    done
    [ -n "${KEEP_SCREENSHOT:-}" ] && cp "$WORK"/*.png "$KEEP_SCREENSHOT"/ 2>/dev/null
    rm -rf "$WORK"
}
trap cleanup EXIT
trap 'exit 1' INT TERM

fail() {
    echo "FAIL: $*"
    for log in "$WORK"/*.log "$WORK"/setup/Setup.Log; do
        [ -f "$log" ] || continue
        echo "---- $(basename "$log")"
        tail -n 40 "$log"
    done
    exit 1
}

# shellcheck source=poll.sh
source "$(dirname "${BASH_SOURCE[0]}")/poll.sh"

# ---- Network: two namespaces, one veth pair, a default route over it -----------------------

add_namespace() {
    ip netns add "$1" || skip "ip netns add failed: no network namespaces here"
    NAMESPACES+=("$1")
    ip -n "$1" link set lo up
}

# The limited broadcast 255.255.255.255 leaves through ucp0 and nowhere else.
address_namespace() {
    ip -n "$1" addr add "$2/24" dev ucp0 || fail "cannot address $1"
    ip -n "$1" link set ucp0 up || fail "cannot bring up ucp0 in $1"
    ip -n "$1" route add default dev ucp0 || fail "cannot route in $1"
}

add_namespace "$CLIENT"
add_namespace "$ADAPTER"
ip link add ucp0 netns "$CLIENT" type veth peer name ucp0 netns "$ADAPTER" || skip "cannot create veth pairs"
address_namespace "$CLIENT" 10.77.0.1
address_namespace "$ADAPTER" 10.77.0.2

# ---- The adapter -------------------------------------------------------------------------------

# Strongest first in the list: Cafe Guest, HomeNet, Attic 5G, OldRouter. The adapter restarts and
# joins quickly; the wizard's own waits set the pace.
if [ "$WALK" = factory-wps ]; then
    # No password key: the factory one. The adapter waits in WPS long enough for the wizard to see it
    # (its link status is polled every 3.5 s), restarts, and joins HomeNet.
    ADAPTER_SETTINGS='"wps": {"starts": true, "joins": "HomeNet", "reportMs": 15000, "restartMs": 5000},'
else
    ADAPTER_SETTINGS="\"password\": \"$ADAPTER_PASSWORD\","
fi
cat >"$WORK/adapter.json" <<EOF
{"name": "gui", "mac": "00:0C:43:26:60:01", $ADAPTER_SETTINGS "answerPort": 6000,
 "rebootSilenceMs": 2000, "joinDelayMs": 1000,
 "networks": [
  {"ssid": "Cafe Guest", "band": 0, "channel": 11, "signal": 88, "security": 0},
  {"ssid": "HomeNet", "band": 0, "channel": 6, "signal": 74, "security": 2, "passphrase": "$HOME_PASSPHRASE"},
  {"ssid": "OldRouter", "band": 0, "channel": 1, "signal": 35, "security": 1, "wepKey": "0102030405"},
  {"ssid": "Attic 5G", "band": 1, "channel": 36, "signal": 52, "security": 2, "passphrase": "$ATTIC_PASSPHRASE"}
 ]}
EOF
ip netns exec "$ADAPTER" timeout "$LIFETIME" "$SIM" --scenario "$WORK/adapter.json" -v \
    >"$WORK/sim.out" 2>"$WORK/sim.log" &
PIDS+=($!)
wait_for 10 grep -q '^ready' "$WORK/sim.out" || fail "ucp-sim did not get ready"

# ---- The display: Xvfb on a free number, in the client namespace -----------------------------

ip netns exec "$CLIENT" timeout "$LIFETIME" Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp \
    3>"$WORK/display" >"$WORK/xvfb.log" 2>&1 &
PIDS+=($!)
wait_for 10 grep -q '[0-9]' "$WORK/display" || fail "Xvfb did not start"
DISPLAY=":$(tr -dc 0-9 <"$WORK/display")"
export DISPLAY

x() { ip netns exec "$CLIENT" "$@"; }

# ---- Setup: a scratch copy that logs; no Secret Service, so the factory password is tried ----

mkdir -p "$WORK/setup" "$WORK/run" "$WORK/home"
chmod 700 "$WORK/run"
cp "$SETUP" "$WORK/setup/Setup"
cp "$(dirname "$SETUP")/skin.rcc" "$WORK/setup/" # the pictures lie beside the program
: >"$WORK/setup/Setup.Log"
x env DISPLAY="$DISPLAY" QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="$WORK/run" HOME="$WORK/home" LC_ALL=C.UTF-8 \
    DBUS_SESSION_BUS_ADDRESS="unix:path=$WORK/no-bus" \
    timeout "$LIFETIME" "$WORK/setup/Setup" >"$WORK/setup.log" 2>&1 &
SETUP_PID=$!
PIDS+=("$SETUP_PID")

MAIN=$(x timeout 20 xdotool search --sync --onlyvisible --class '^Setup$' | head -n 1)
[ -n "$MAIN" ] || fail "the Setup window did not appear"

# Sets X, Y, WIDTH, HEIGHT of a window.
geometry() {
    eval "$(x xdotool getwindowgeometry --shell "$1")"
}
geometry "$MAIN"
if [ "$WIDTH" != 750 ] || [ "$HEIGHT" != 564 ]; then fail "the main window is ${WIDTH}x$HEIGHT, not 750x564"; fi
MAIN_X=$X
MAIN_Y=$Y

# Clicks at a point relative to a window's top left corner, then gives the window time to redraw.
click_at() {
    x xdotool mousemove $(($1 + $3)) $(($2 + $4)) click 1
    sleep 0.3
}
click_main() { click_at "$MAIN_X" "$MAIN_Y" "$1" "$2"; }

# The centre of each control, from its design position.
START=(585 365)       # BtnStart 484,336 203x59 on Welcome
ACCEPT=(94 433)       # ChkAccept's box at 86,425 on the licence page
NEXT=(700 492)        # BtnNext in slot 0 of the row: 741-82, 479, 82x27
PASSWORD_EDIT=(155 114) # EdtPassword 92,104, 127 wide
ENTER=(210 247)       # BtnEnter 182,236 56x23

count_log() { grep -c "$1" "$WORK/setup/Setup.Log"; }
shot() { x import -window root "$WORK/$1.png" || fail "cannot take a screenshot"; }
region() { convert "$1" -crop "$2x$3+$((MAIN_X + $4))+$((MAIN_Y + $5))" +repage -format '%#' info:; }
# The lines of the adapter's log that follow each request of KIND, without their indent.
received() { sed 's/^\[gui\] //' "$WORK/sim.log" | grep -A1 "^rx $1" | grep -E '^ ' | sed 's/^ *//'; }

# The factory password logs in at once; the new-password page, WPS by push button, the link, Finish.
walk_factory_wps() {
    local NEW_PW_EDIT=(334 308)  # EdtPassword 240,296 189x24
    local CONFIRM_EDIT=(334 344) # EdtConfirmPW 240,332
    local USE_WPS=(224 404)      # BtnUseWPS 119,385 210x38 on the connect-method page
    local FINISH=(679 492)       # BtnFinish in slot 0: 741-123, 479, 123x27
    local NEW_PASSWORD=wps-n3w-pw
    wait_for 15 grep -q 'ProcCmdLogin: Login success' "$WORK/setup/Setup.Log" || fail "the factory password did not log in"
    password_dialog && fail "the password prompt appeared although the factory password works"
    sleep 0.5
    shot new-password
    click_main "${NEW_PW_EDIT[@]}"
    x xdotool type --delay 40 "$NEW_PASSWORD"
    click_main "${CONFIRM_EDIT[@]}"
    x xdotool type --delay 40 "$NEW_PASSWORD"
    click_main "${NEXT[@]}" # -> connect method
    sleep 0.3
    shot connect-method
    click_main "${USE_WPS[@]}"
    wait_for 15 grep -q 'rx EnableWPS' "$WORK/sim.log" || fail "the adapter was not asked to enable WPS"
    sleep 1
    shot wps-method
    click_main "${NEXT[@]}" # push button is the default choice
    sleep 0.3
    shot wps-pbc
    click_main "${NEXT[@]}" # BtnOk sits where BtnNext does
    wait_for 60 grep -q 'rx SetConfiguration' "$WORK/sim.log" || fail "no configuration followed WPS"
    shot wps-progress
    wait_for 90 grep -q 'UM_LINK_STATUS FormProgress->EndTask\|FrameWPSProc1=>FrameLinkStatus1' "$WORK/setup/Setup.Log" ||
        fail "the WPS run did not reach the link status page"
    wait_for 10 grep -q 'UM_LINK_STATUS Application->MainFormHandle' "$WORK/setup/Setup.Log" ||
        fail "the link status page is not asking for the link"
    sleep 0.5
    shot link-status
    [ "$(convert "$LINK_UP_PNG" -crop 700x120+20+80 +repage -format '%#' info:)" = \
        "$(region "$WORK/link-status.png" 700 120 20 80)" ] || fail "the window does not show the link up"

    # The password change reached the adapter before the configuration, and nothing after it.
    sed 's/^\[gui\] //' "$WORK/sim.log" | grep -oE '^rx (ChangePassword|SetConfiguration|Reboot)' |
        tr '\n' ' ' >"$WORK/order"
    case "$(cat "$WORK/order")" in
    "rx ChangePassword rx SetConfiguration rx Reboot "*) ;;
    *) fail "the adapter received, in order: $(cat "$WORK/order")" ;;
    esac
    grep -qF "joins \"HomeNet\"" "$WORK/sim.log" || fail "the adapter did not join HomeNet"
    grep -qF "$NEW_PASSWORD" "$WORK/sim.log" "$WORK/setup/Setup.Log" && fail "the new password was shown in a log"

    click_main "${NEXT[@]}" # -> closing slide 1
    sleep 0.3
    shot closing-1
    click_main "${NEXT[@]}" # -> closing slide 2
    sleep 0.3
    shot closing-2
    click_main "${NEXT[@]}" # -> finish page
    sleep 0.3
    shot finish
    [ "$(region "$WORK/closing-1.png" 300 200 100 100)" != "$(region "$WORK/closing-2.png" 300 200 100 100)" ] ||
        fail "the second closing slide looks like the first"
    click_main "${FINISH[@]}"
    wait_for 10 bash -c "! kill -0 $SETUP_PID 2>/dev/null" || fail "Finish did not close the window"
    wait "$SETUP_PID"
    local code=$?
    [ "$code" -eq 0 ] || fail "Setup ended with $code after Finish"
    echo "PASS (factory password -> new password -> WPS push button -> link up -> closing slides -> Finish)"
    exit 0
}

wait_for 10 grep -q 'LangID' "$WORK/setup/Setup.Log" || fail "Setup.Log was not written"
click_main "${START[@]}"
click_main "${ACCEPT[@]}"
click_main "${NEXT[@]}" # licence -> instruction step 1
for _ in 2 3 4 5; do click_main "${NEXT[@]}"; done
x import -window root "$WORK/step5.png" || fail "cannot take a screenshot"
[ "$(count_log 'TASK_PROG_LOGIN')" -eq 0 ] || fail "a login ran before the last instruction step"
click_main "${NEXT[@]}" # step 5 -> the login

# The first login goes unanswered; the dispatcher then asks for the password.
password_dialog() {
    local id
    for id in $(x xdotool search --onlyvisible --name '^Adapter password' 2>/dev/null); do
        geometry "$id"
        if [ "$WIDTH" = 262 ] && [ "$HEIGHT" = 265 ]; then
            DIALOG=$id
            return 0
        fi
    done
    return 1
}
[ "$WALK" = factory-wps ] && walk_factory_wps
wait_for 15 password_dialog || fail "the password prompt did not appear"
DIALOG_X=$X
DIALOG_Y=$Y
click_at "$DIALOG_X" "$DIALOG_Y" "${PASSWORD_EDIT[@]}"
x xdotool windowfocus --sync "$DIALOG"
x xdotool key --clearmodifiers ctrl+a BackSpace
x xdotool type --delay 30 "$ADAPTER_PASSWORD"
click_at "$DIALOG_X" "$DIALOG_Y" "${ENTER[@]}"

wait_for 15 grep -q 'ProcCmdLogin: Login success' "$WORK/setup/Setup.Log" || fail "the second login did not succeed"

# Compared with step 5, the connect-method page keeps BtnExit1, has BtnSkip in place of BtnNext at
# the right of the row (no other page shows BtnSkip) and no BtnReview at 44,420. The page switch
# follows the posted outcome, so the screen is polled until it shows that.
same_region() { [ "$(region "$WORK/step5.png" "$@")" = "$(region "$WORK/connect-method.png" "$@")" ]; }
page_switched() {
    x import -window root "$WORK/connect-method.png" || return 1
    same_region 82 27 23 478 && ! same_region 82 27 659 479 && ! same_region 163 49 44 420
}
wait_for 10 page_switched || fail "the window does not show the connect-method page"

# ---- Checks --------------------------------------------------------------------------------------

# The dispatcher's outcome lines, each with what led to it and the result it ended the progress
# task with: the reply timer and 5 (no answer) twice (the password in use, then once more for a slow
# adapter's late answer), then, after the prompt, the answer and 0.
grep -E 'TimerProcTimeOut OnTimer|ProcCmdLogin: |TFormUDP::WndProc TASK_PROG_LOGIN|TFormProgress::EndTask' \
    "$WORK/setup/Setup.Log" | sed 's/^([^)]*) //' | tr -d '\r' >"$WORK/outcomes"
expected='TimerProcTimeOut OnTimer
TFormUDP::WndProc TASK_PROG_LOGIN
TFormProgress::EndTask 1 5
TimerProcTimeOut OnTimer
TFormUDP::WndProc TASK_PROG_LOGIN
TFormProgress::EndTask 1 5
ProcCmdLogin: Login success
TFormUDP::WndProc TASK_PROG_LOGIN
TFormProgress::EndTask 1 0'
[ "$(cat "$WORK/outcomes")" = "$expected" ] || fail "login outcomes in Setup.Log: $(cat "$WORK/outcomes")"

# The adapter saw a Login it could not decipher, then one it accepted, and nothing in between.
received Login >"$WORK/logins"
[ "$(head -n 1 "$WORK/logins")" = "not deciphered with this adapter's password, no answer" ] ||
    fail "the first Login was not the undecipherable one: $(cat "$WORK/logins")"
[ "$(tail -n 1 "$WORK/logins")" = "accepted, target FF:FF:FF:FF:FF:FF" ] ||
    fail "the last Login was not accepted: $(cat "$WORK/logins")"
grep -q 'accepted' <(head -n -1 "$WORK/logins") && fail "a Login was accepted before the password prompt"
grep -qF "$ADAPTER_PASSWORD" "$WORK/sim.log" "$WORK/setup/Setup.Log" && fail "the password was shown in a log"

# The password prompt sat centred over the main window.
if [ "$DIALOG_X" -ne $((MAIN_X + (750 - 262) / 2)) ] || [ "$DIALOG_Y" -ne $((MAIN_Y + (564 - 265) / 2)) ]; then
    fail "the password prompt was at $DIALOG_X,$DIALOG_Y, not centred over the window at $MAIN_X,$MAIN_Y"
fi
[ "$(stat -c %s "$WORK/connect-method.png")" -gt 10000 ] || fail "the last screenshot is (nearly) empty"
kill -0 "$SETUP_PID" 2>/dev/null || fail "Setup ended during the walk"

if [ "$WALK" = login ]; then
    echo "PASS (Welcome -> licence -> instruction 1-5 -> wrong password -> prompt -> connect method)"
    exit 0
fi

# ---- On to a link: the survey list -------------------------------------------------------------

# Row 1 of LvSite (93,334, 20-pixel rows) is HomeNet, the second strongest.
HOME_ROW=(190 365)
CONNECT=(650 416)     # BtnConnect 588,396 125x40
ADV_SETUP=(683 492)   # BtnAdvSetup in slot 0: 741-116, 479, 116x27
KEY_EDIT=(311 269)    # EdtPSKKey 210,258 203x22 in the key dialog
KEY_CONNECT=(692 502) # BtnConnect 651,489 82x27 in the key dialog
STATIC_IP=(128 296)   # RBtnStaticIP 119,287
IP=(255 358)          # first octet of IPEditIP at 240,349
SUBNET=(255 396)      # first octet of IPEditSubnet at 240,387
GATEWAY=(255 434)     # first octet of IPEditGateway at 240,425
SSID_EDIT=(332 337)   # EdtSSID 265,326 134x22
WPA_RADIO=(99 264)    # RBtnPSK 90,255
PASSPHRASE=(269 336)  # EdtPassphrase 193,325 153x22 on the PSK page

# Types into whatever has the keyboard focus in the window.
type_text() {
    x xdotool type --delay 40 "$1"
    sleep 0.2
}
# Clicks into a field of the main window, empties it and types.
retype_main() {
    click_main "$1" "$2"
    x xdotool key --clearmodifiers ctrl+a BackSpace
    type_text "$3"
}

click_main "${NEXT[@]}" # BtnSkip, in slot 0 like BtnNext
# The page asks for a survey as it is shown and reads the results five seconds later.
wait_for 15 grep -q 'm_pSiteList->Count' "$WORK/setup/Setup.Log" || fail "the survey list was not filled"
grep -q 'm_pSiteList->Count 4$' <(tr -d '\r' <"$WORK/setup/Setup.Log") || fail "the survey did not find 4 networks"
sleep 0.5
shot survey

key_dialog() {
    local id
    for id in $(x xdotool search --onlyvisible --name '^Network key' 2>/dev/null); do
        [ "$id" = "$MAIN" ] && continue
        geometry "$id"
        if [ "$WIDTH" = 750 ] && [ "$HEIGHT" = 564 ]; then
            DIALOG=$id
            return 0
        fi
    done
    return 1
}

case "$WALK" in
survey-connect)
    click_main "${HOME_ROW[@]}"
    click_main "${CONNECT[@]}"
    wait_for 10 key_dialog || fail "the key dialog did not appear"
    x xdotool windowfocus --sync "$DIALOG"
    click_at "$X" "$Y" "${KEY_EDIT[@]}"
    type_text "$HOME_PASSPHRASE"
    shot key-dialog
    click_at "$X" "$Y" "${KEY_CONNECT[@]}"
    EXPECTED_CONFIGURATION='band=2 type=0 ssid="HomeNet" security=6 encryption=3 psk=(hidden)'
    JOINED=HomeNet
    ;;
manual-profile)
    click_main "${ADV_SETUP[@]}"
    click_main "${STATIC_IP[@]}"
    click_main "${IP[@]}"
    type_text 10.1.2.3
    # The mask field proposes 255.0.0.0 for a class A address as it takes the focus; typed over.
    retype_main "${SUBNET[@]}" 255.255.0.0
    click_main "${GATEWAY[@]}"
    type_text 10.1.0.1
    shot internet
    click_main "${NEXT[@]}"
    retype_main "${SSID_EDIT[@]}" 'Attic 5G'
    shot ssid
    click_main "${NEXT[@]}"
    click_main "${WPA_RADIO[@]}"
    shot security
    click_main "${NEXT[@]}"
    click_main "${PASSPHRASE[@]}"
    type_text "$ATTIC_PASSPHRASE"
    shot psk
    click_main "${NEXT[@]}"
    shot confirm
    click_main "${NEXT[@]}"
    EXPECTED_CONFIGURATION='lan=static ip=10.1.2.3 mask=255.255.0.0 gateway=10.1.0.1 band=2 type=0 ssid="Attic 5G" security=6 encryption=3 psk=(hidden)'
    JOINED='Attic 5G'
    ;;
esac

# ---- The configuration run: set, reboot, log in again, ask for the link ----------------------

wait_for 10 grep -q 'rx SetConfiguration' "$WORK/sim.log" || fail "no configuration reached the adapter"
wait_for 90 grep -q 'UM_LINK_STATUS FormProgress->EndTask' "$WORK/setup/Setup.Log" ||
    fail "the configuration run did not end with a link status"
# From now on the link status page asks by itself, every 6 seconds, while it is shown.
wait_for 10 grep -q 'UM_LINK_STATUS Application->MainFormHandle' "$WORK/setup/Setup.Log" ||
    fail "the link status page is not asking for the link"
geometry "$MAIN"
MAIN_X=$X
MAIN_Y=$Y
shot link-status
# The heading of the link-up picture, clear of the SSID and the meters.
[ "$(convert "$LINK_UP_PNG" -crop 700x120+20+80 +repage -format '%#' info:)" = \
    "$(region "$WORK/link-status.png" 700 120 20 80)" ] || fail "the window does not show the link up"
# BtnNext is offered only while the link is up; inside its border, which shows the focus.
[ "$(region "$WORK/step5.png" 70 15 665 485)" = "$(region "$WORK/link-status.png" 70 15 665 485)" ] ||
    fail "the link status page does not offer Next"

received SetConfiguration >"$WORK/configurations"
[ "$(cat "$WORK/configurations")" = "$EXPECTED_CONFIGURATION" ] ||
    fail "the adapter received: $(cat "$WORK/configurations")"
grep -qF "link state 1, signal" "$WORK/sim.log" || fail "the adapter never reported its link up"
grep -qF "joins \"$JOINED\"" "$WORK/sim.log" || fail "the adapter did not join $JOINED"
for secret in "$ADAPTER_PASSWORD" "$HOME_PASSPHRASE" "$ATTIC_PASSPHRASE"; do
    grep -qF "$secret" "$WORK/sim.log" "$WORK/setup/Setup.Log" && fail "a secret typed was shown in a log"
done
kill -0 "$SETUP_PID" 2>/dev/null || fail "Setup ended during the walk"

echo "PASS ($WALK: connect method -> ... -> link status page, link up)"
