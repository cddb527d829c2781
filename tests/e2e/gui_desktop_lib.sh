# shellcheck shell=bash disable=SC2153,SC2119,SC2034
# Shared by the desktop walks (gui_pages_test.sh, gui_keyboard_test.sh): `Setup --demo` on an Xvfb
# display of its own, page-review's pictures of the pages drawn on that display, and the measures
# of pixel-check taken on screenshots of the real window.
# The caller sets SETUP, PAGE_REVIEW, PIXEL_CHECK, WORK, LIFETIME (seconds), SCALE (1, 1.25, 1.5, 2) and
# THEME (light or dark), and calls desktop_start. A walk in another language sets WALK_LANGUAGE (de)
# and WALK_LOCALE (de_DE.UTF-8): the desktop's locale, and Setup gets its installed files.
set -uo pipefail

# Runs this script once for each WALK at once, each on a display of its own, with the arguments
# ARGS (an array) and the walk last; prints each one's output in turn. Exit 0 all passed, 77 all
# skipped, 1 otherwise.
side_by_side() {
    local out walk code status=0 skipped=0
    local -A pid
    out=$(mktemp -d)
    for walk in "$@"; do
        bash "$0" "${ARGS[@]}" "$walk" >"$out/$walk" 2>&1 &
        pid[$walk]=$!
    done
    for walk in "$@"; do
        wait "${pid[$walk]}"
        code=$?
        echo "==== $walk (exit $code)"
        cat "$out/$walk"
        case $code in
        0) ;;
        77) skipped=$((skipped + 1)) ;;
        *) status=1 ;;
        esac
    done
    rm -rf "$out"
    [ "$status" -eq 0 ] && [ "$skipped" -eq $# ] && return 77
    return "$status"
}

PIDS=()
PAGE=none    # the page the walk is on, for the messages
COMPARE_ALWAYS=() # pixel-check options for every comparison of a walk
FAILURES=0

desktop_cleanup() {
    local pid
    for pid in "${PIDS[@]}"; do kill -TERM "$pid" 2>/dev/null; done
    for pid in "${PIDS[@]}"; do wait "$pid" 2>/dev/null; done
    [ -n "${KEEP_SCREENSHOT:-}" ] && mkdir -p "$KEEP_SCREENSHOT" && cp "$WORK"/*.png "$KEEP_SCREENSHOT"/ 2>/dev/null
    rm -rf "$WORK"
}

skip() {
    echo "SKIP: $*"
    exit 77
}

# A finding that ends the walk: nothing after it would be on the page it expects.
fail() {
    echo "FAIL [$PAGE]: $*"
    [ -f "$WORK/setup.log" ] && { echo "---- setup.log"; tail -n 15 "$WORK/setup.log"; }
    [ -f "$WORK/setup/Setup.Log" ] && { echo "---- Setup.Log"; tail -n 15 "$WORK/setup/Setup.Log"; }
    exit 1
}

# A finding after which the walk goes on; the walk fails at its end.
finding() {
    echo "FAIL [$PAGE]: $*"
    FAILURES=$((FAILURES + 1))
}

# shellcheck source=poll.sh
source "$(dirname "${BASH_SOURCE[0]}")/poll.sh"

need_tools() {
    local tool
    for tool in Xvfb xdotool import timeout "$@"; do
        command -v "$tool" >/dev/null 2>&1 || skip "$tool is not installed"
    done
}

# The environment of a desktop with the walk's theme and scale.
desktop_env() {
    local theme=$1
    local vars=(DISPLAY="$DISPLAY" QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="$WORK/run" HOME="$WORK/home"
        LC_ALL="${WALK_LOCALE:-C.UTF-8}"
        DBUS_SESSION_BUS_ADDRESS="unix:path=$WORK/no-bus" QT_SCALE_FACTOR="$SCALE" XDG_CURRENT_DESKTOP=)
    case $theme in
    dark) vars+=(QT_QPA_PLATFORMTHEME=gtk3 GTK_THEME=Adwaita:dark) ;;
    gtk-light) vars+=(QT_QPA_PLATFORMTHEME=gtk3 GTK_THEME=Adwaita) ;;
    *) vars+=(QT_QPA_PLATFORMTHEME=generic GTK_THEME=) ;;
    esac
    echo "${vars[@]}"
}

# The demo's adapter: the factory password, three networks (HomeNet, WPA, the strongest and so
# first in the list; OldRouter, WEP; Cafe Guest, open), a quick restart, and WPS that stays in
# progress (the pages walk looks at the progress page and goes back from it).
HOME_PASSPHRASE='correct horse'
OLD_ROUTER_KEY=0102030405
write_scenario() {
    cat >"$1" <<EOF
{"name": "desktop", "mac": "00:0C:43:26:60:01", "answerPort": 5432, "rebootSilenceMs": 2000, "joinDelayMs": 500,
 "wpsPin": 4096, "wps": {"reportMs": 3600000},
 "networks": [
  {"ssid": "HomeNet", "band": 0, "channel": 6, "signal": 82, "security": 2, "passphrase": "$HOME_PASSPHRASE"},
  {"ssid": "OldRouter", "band": 0, "channel": 1, "signal": 45, "security": 1, "wepKey": "$OLD_ROUTER_KEY"},
  {"ssid": "Cafe Guest", "band": 0, "channel": 11, "signal": 30, "security": 0}
 ]}
EOF
}

# Setup in demo mode; sets SETUP_PID, and MAIN when its window shows within 40 s.
start_demo() {
    # shellcheck disable=SC2046
    env $(desktop_env "$THEME") timeout "$LIFETIME" "$WORK/setup/Setup" --demo "$1" >"$WORK/setup.log" 2>&1 &
    SETUP_PID=$!
    PIDS+=("$SETUP_PID")
    MAIN=$(timeout 40 xdotool search --sync --onlyvisible --class '^Setup$' | head -n 1)
}

# Xvfb, the reference pictures, then Setup in demo mode; sets MAIN, MAIN_X, MAIN_Y.
desktop_start() {
    local scenario="$WORK/adapter.json" screen=1024x768x24
    write_scenario "$scenario"
    [ "$SCALE" = 1 ] || screen=1920x1200x24
    mkdir -p "$WORK/run" "$WORK/home" "$WORK/review" "$WORK/setup"
    chmod 700 "$WORK/run"
    timeout "$LIFETIME" Xvfb -displayfd 3 -screen 0 "$screen" -nolisten tcp 3>"$WORK/display" \
        >"$WORK/xvfb.log" 2>&1 &
    PIDS+=($!)
    wait_for 10 grep -q '[0-9]' "$WORK/display" || fail "Xvfb did not start"
    DISPLAY=":$(tr -dc 0-9 <"$WORK/display")"
    export DISPLAY

    if [ "$THEME" = dark ]; then
        # shellcheck disable=SC2046
        [ "$(env $(desktop_env dark) "$PIXEL_CHECK" palette)" = dark ] ||
            skip "no dark desktop palette here (Qt's gtk3 platform theme, qt6-gtk-platformtheme, is missing)"
    fi
    # The pages as page-review draws them with the skin's own look, at the walk's scale. Under a
    # dark desktop the reference is the same desktop's light theme: its font is the desktop's
    # too, and only the palette differs.
    local reference=light
    case $THEME in dark | gtk-light) reference=gtk-light ;; esac
    # shellcheck disable=SC2046
    local language=()
    [ -n "${WALK_LANGUAGE:-}" ] && language=(--language "$WALK_LANGUAGE")
    env $(desktop_env $reference) PAGE_REVIEW_GEOMETRY=1 timeout 60 "$PAGE_REVIEW" "${language[@]}" "$WORK/review" \
        >"$WORK/review.log" 2>&1 || fail "page-review did not draw the pages: $(tail -n 5 "$WORK/review.log")"

    # A scratch copy that logs, with a licence beside it. Its words are not page-review's sample:
    # the walks compare only the licence box's background, and measure its text. In another
    # language it gets the files installed beside Setup, which page-review --language reads too.
    cp "$SETUP" "$WORK/setup/Setup"
    cp "$(dirname "$SETUP")/skin.rcc" "$WORK/setup/"
    : >"$WORK/setup/Setup.Log"
    if [ -n "${WALK_LANGUAGE:-}" ]; then
        local built
        built=$(dirname "$SETUP")
        cp "$built/Setup.ini" "$built"/License*.txt "$built/skin_$WALK_LANGUAGE.rcc" "$built/setup_$WALK_LANGUAGE.qm" \
            "$WORK/setup/" || fail "the $WALK_LANGUAGE files are not beside $SETUP"
    else
        printf '[Product]\nEULA=License.txt\n' >"$WORK/setup/Setup.ini"
        printf 'LICENCE FOR THE DESKTOP WALK\n\nThe adapter and its software are used as they are.\n' \
            >"$WORK/setup/License.txt"
    fi
    start_demo "$scenario"
    if [ -z "$MAIN" ]; then
        # Seen about once in six starts with four walks side by side on two cores, not yet
        # understood: say where the start waits, then start once more.
        echo "no Setup window after 40 s; where it waits:"
        timeout 30 gdb -p "$SETUP_PID" -batch -ex 'thread apply all bt 15' 2>/dev/null | grep -E '^#|^Thread' | head -80
        kill "$SETUP_PID" 2>/dev/null
        wait "$SETUP_PID" 2>/dev/null
        start_demo "$scenario"
    fi
    [ -n "$MAIN" ] || fail "the Setup window did not appear"
    eval "$(xdotool getwindowgeometry --shell "$MAIN")"
    MAIN_X=$X
    MAIN_Y=$Y
    ROOT=$(xdotool search --maxdepth 0 --name '' 2>/dev/null | head -n 1)
    wait_for 10 grep -q 'LangID' "$WORK/setup/Setup.Log" || fail "Setup.Log was not written"
    if [ -n "${WALK_LANGUAGE:-}" ]; then
        grep -aq "Language: $WALK_LANGUAGE\b" "$WORK/setup/Setup.Log" ||
            fail "Setup under $WALK_LOCALE did not speak $WALK_LANGUAGE: $(grep -a 'Lang' "$WORK/setup/Setup.Log")"
    fi
}

shot() { import -window root "$WORK/$1.png" 2>/dev/null || fail "cannot take a screenshot"; }

# Where a control of a page-review picture is, in screen pixels.
centre_of() {
    "$PIXEL_CHECK" centre "$WORK/review/$1.json" "$2" --at "$MAIN_X,$MAIN_Y" --scale "$SCALE" ||
        fail "$2 is not on the page in page-review's picture $1"
}

# A screenshot of the window inactive, as page-review draws it.
settled_shot() {
    deactivate
    shot "$1"
    activate
}

# Clicks a control named in page-review's picture REF, then moves the pointer off the window so
# that no face shows its hover state.
click_control() {
    local where
    where=$(centre_of "$1" "$2") || exit 1
    # shellcheck disable=SC2086
    xdotool mousemove $where click 1
    xdotool mousemove 0 0
    sleep 0.2
}

# A click on the window's background at design X,Y, as a desktop's first click on a window.
click_design() {
    # shellcheck disable=SC2046
    xdotool mousemove $(awk -v x="$1" -v y="$2" -v s="$SCALE" -v mx="$MAIN_X" -v my="$MAIN_Y" \
        'BEGIN { print mx + int(x * s), my + int(y * s) }') click 1
    xdotool mousemove 0 0
    sleep 0.2
}

key() {
    xdotool key --clearmodifiers "$@"
    sleep 0.15
}

type_text() {
    xdotool type --delay 30 "$1"
    sleep 0.15
}

# The window inactive shows no focus mark: what page-review's pictures show.
deactivate() { xdotool windowfocus --sync "$ROOT" 2>/dev/null || xdotool windowfocus "$ROOT"; sleep 0.25; }
activate() { xdotool windowfocus --sync "$MAIN" 2>/dev/null || xdotool windowfocus "$MAIN"; sleep 0.25; }

# Compares the last screenshot NAME with page-review's picture REF; extra pixel-check options
# (--exclude-control, --region) name what is staged differently.
matches() {
    local name=$1 ref=$2
    shift 2
    "$PIXEL_CHECK" compare "$WORK/review/$ref.png" "$WORK/$name.png" "$WORK/$name-diff.png" \
        --controls "$WORK/review/$ref.json" --at "$MAIN_X,$MAIN_Y" --scale "$SCALE" "${COMPARE_ALWAYS[@]}" "$@" \
        >"$WORK/$name.compare"
}

# Waits for the window, inactive, to look like page-review's picture REF: up to SECONDS while
# the screen still changes, and no longer once three screenshots in a row agree. LAST_SHOT is the
# last screenshot; its .compare file says what differed.
wait_page() {
    local seconds=$1 ref=$2
    shift 2
    PAGE=$ref
    SHOTS=$((SHOTS + 1))
    LAST_SHOT="page-$ref-$SHOTS"
    local name=$LAST_SHOT tries=0 still=0 status=1
    deactivate
    while :; do
        [ -f "$WORK/$name.png" ] && mv "$WORK/$name.png" "$WORK/previous.png"
        shot "$name"
        if matches "$name" "$ref" "$@"; then
            status=0
            break
        fi
        tries=$((tries + 1))
        if [ -f "$WORK/previous.png" ] &&
            "$PIXEL_CHECK" compare "$WORK/previous.png" "$WORK/$name.png" /dev/null --fuzz 0 --max 0 >/dev/null; then
            still=$((still + 1))
        else
            still=0
        fi
        [ "$still" -ge 2 ] || [ "$tries" -gt $((seconds * 3)) ] && break
        sleep 0.3
    done
    rm -f "$WORK/previous.png"
    activate
    return $status
}

# wait_page, and a finding that names the page and what differed when it does not match.
expect_page() {
    wait_page "$@" && return 0
    finding "the window does not look like page-review's $2: $(differed)"
    return 1
}
differed() { echo "$(tr '\n' ';' <"$WORK/$LAST_SHOT.compare") (picture: $LAST_SHOT-diff.png)"; }
SHOTS=0

# The contrast of every text on the page (the controls of page-review's REF) in the last screenshot.
expect_legible() {
    local name=$1 ref=$2
    shift 2
    if ! "$PIXEL_CHECK" contrast "$WORK/$name.png" "$WORK/review/$ref.json" --at "$MAIN_X,$MAIN_Y" \
        --scale "$SCALE" "$@" >"$WORK/$name.contrast"; then
        finding "text that cannot be read: $(grep -v 'controls measured' "$WORK/$name.contrast" | tr '\n' ';')"
    fi
}

# Visible top-level windows other than the main one: the dialogs that are open. DIALOG is the
# last one found.
dialogs_open() {
    local id count=0
    for id in $(xdotool search --onlyvisible --name '.' 2>/dev/null); do
        [ "$id" = "$MAIN" ] && continue
        eval "$(xdotool getwindowgeometry --shell "$id")"
        if [ "$WIDTH" -gt 10 ] && [ "$HEIGHT" -gt 10 ]; then
            count=$((count + 1))
            DIALOG=$id
        fi
    done
    echo "$count"
}

dialog_is_open() { [ "$(dialogs_open)" -gt 0 ]; }

setup_alive() { kill -0 "$SETUP_PID" 2>/dev/null; }

# The time left the progress dialog showed, from the log's lines after line $1 (each shown estimate
# is logged as "Progress: about N s left"): it appeared, began at half a minute or more and only
# went down.
time_left_counted_down() {
    local -a seconds
    local i
    mapfile -t seconds < <(tail -n +"$(($1 + 1))" "$WORK/setup/Setup.Log" |
        sed -n 's/.*Progress: about \([0-9]*\) s left.*/\1/p')
    if [ "${#seconds[@]}" -lt 3 ] || [ "${seconds[0]}" -lt 30 ]; then
        echo "the time left shown was: ${seconds[*]:-none}"
        return 1
    fi
    for ((i = 1; i < ${#seconds[@]}; i++)); do
        if [ "${seconds[i]}" -gt "${seconds[i - 1]}" ]; then
            echo "the time left went up: ${seconds[*]}"
            return 1
        fi
    done
    echo "${seconds[*]}"
}
