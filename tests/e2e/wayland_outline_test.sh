#!/usr/bin/env bash
# The window's rounded outline as a desktop shows it, with `Setup --demo` (a simulated adapter in
# process: nothing goes on the network).
#   wayland_outline_test.sh SETUP weston SETUP_BENCH   under a headless weston with Qt's Wayland plugin: the
#       window appears with the menu entry's app id and its title; its four corners are transparent
#       (the compositor's background shows through) while the middles of its edges are opaque; the
#       exit question (Esc) is a dialog with the window as its parent, and it sits over the window.
#       A headless weston has no seat to press Esc with: that phase runs setup-bench, the same
#       program with the key hook added (SETUP_CHECK_KEYS).
#   wayland_outline_test.sh SETUP xvfb     under Xvfb at QT_SCALE_FACTOR 1, 1.25, 1.5 and 2, without a
#       compositor (the shape cuts the corners) and, when xcompmgr is installed, with one (the
#       corners are translucent): the four corners are mirror images of each other.
# Exit 0 passed, 1 failed, 77 skipped (a tool or Qt's Wayland plugin is missing). Installs nothing;
# scripts/test installs the packages. Every process started here ends with the script.
set -uo pipefail

SETUP=${1:?Setup}
MODE=${2:?weston or xvfb}
SETUP_BENCH=${3:-}

skip() {
    echo "SKIP: $*"
    exit 77
}
fail() {
    echo "FAIL: $*"
    for log in "$WORK"/*.log; do
        [ -f "$log" ] || continue
        echo "---- $(basename "$log")"
        tail -n 30 "$log"
    done
    exit 1
}

for tool in convert timeout; do
    command -v "$tool" >/dev/null 2>&1 || skip "$tool is not installed"
done
case "$MODE" in
weston)
    for tool in weston weston-screenshooter; do
        command -v "$tool" >/dev/null 2>&1 || skip "$tool is not installed"
    done
    compgen -G "/usr/lib/*/qt6/plugins/platforms/libqwayland-*.so" >/dev/null ||
        skip "Qt's Wayland plugin (qt6-wayland) is not installed"
    ;;
xvfb)
    for tool in Xvfb xdotool import; do
        command -v "$tool" >/dev/null 2>&1 || skip "$tool is not installed"
    done
    ;;
*)
    echo "unknown mode: $MODE"
    exit 2
    ;;
esac

WORK=$(mktemp -d)
PIDS=()
LIFETIME=60 # seconds; no process outlives a stuck check by much

stop() { # pid...: TERM, then wait
    local pid
    for pid in "$@"; do kill -TERM "$pid" 2>/dev/null; done
    for pid in "$@"; do wait "$pid" 2>/dev/null; done
}
cleanup() {
    stop "${PIDS[@]}"
    [ -n "${KEEP_SCREENSHOT:-}" ] && cp "$WORK"/*.png "$WORK"/*.log "$KEEP_SCREENSHOT"/ 2>/dev/null
    rm -rf "$WORK"
}
trap cleanup EXIT
trap 'exit 1' INT TERM

# shellcheck source=poll.sh
source "$(dirname "${BASH_SOURCE[0]}")/poll.sh"

# A scratch copy of Setup, so that it logs and holds its single-instance lock in here.
mkdir -p "$WORK/setup" "$WORK/home"
mkdir -m 700 "$WORK/run"
cp "$SETUP" "$WORK/setup/Setup"
cp "$(dirname "$SETUP")/skin.rcc" "$WORK/setup/" # the pictures lie beside the program
: >"$WORK/setup/Setup.Log"

# Starts Setup --demo with extra environment (NAME=value ...); its pid in SETUP_PID.
start_setup() {
    env "$@" XDG_RUNTIME_DIR="$WORK/run" HOME="$WORK/home" LC_ALL=C.UTF-8 \
        DBUS_SESSION_BUS_ADDRESS="unix:path=$WORK/no-bus" \
        timeout "$LIFETIME" "$WORK/setup/Setup" --demo >>"$WORK/setup.log" 2>&1 &
    SETUP_PID=$!
    PIDS+=("$SETUP_PID")
}

# The colour of one pixel as "r,g,b" (0-255).
pixel() { convert "$1" -format "%[fx:round(255*p{$2,$3}.r)],%[fx:round(255*p{$2,$3}.g)],%[fx:round(255*p{$2,$3}.b)]" info:; }

# ---- X11: Xvfb, without and with a compositing manager ------------------------------------------

# The pixels of a corner square as 0 (the root shows: its colour ROOT) and 1 (the
# window), one row a line, each corner turned so that the window's own corner comes first: four
# equal corners give four equal patterns.
corner_pattern() { # image x y size flop(0/1) flip(0/1)
    local args=(-crop "$4x$4+$2+$3" +repage)
    [ "$5" = 1 ] && args+=(-flop)
    [ "$6" = 1 ] && args+=(-flip)
    convert "$1" "${args[@]}" -fill black -opaque "rgb($ROOT)" -fill white +opaque black -depth 8 txt:- |
        sed -n 's/^\([0-9]*\),\([0-9]*\):.*#\(000000\|FFFFFF\).*/\1 \2 \3/p' |
        sort -n -k2 -k1 | awk '{ printf "%s", ($3 == "000000") ? 0 : 1; if ($1 == size - 1) print "" }' size="$4"
}

# Setup at scales 1, 1.25, 1.5 and 2 on DISPLAY; WHAT names the case in messages.
check_corners() {
    local what=$1 scale X Y WIDTH HEIGHT SCREEN WINDOW id size shot tl tr bl br
    for scale in 1 1.25 1.5 2; do
        start_setup DISPLAY="$DISPLAY" QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR="$scale"
        id=$(timeout 20 xdotool search --sync --onlyvisible --class '^Setup$' | head -n 1)
        [ -n "$id" ] || fail "$what, scale $scale: the Setup window did not appear"
        eval "$(xdotool getwindowgeometry --shell "$id")"
        [ "$WIDTH" = "$(awk "BEGIN { print int(750 * $scale + 0.5) }")" ] ||
            fail "$what, scale $scale: the window is $WIDTH pixels wide"
        size=$(awk "BEGIN { print int(10 * $scale + 0.99) + 2 }") # the corner and a little more
        shot="$WORK/$what-$scale.png"
        sleep 1 # the first frame
        import -window root "$shot" || fail "cannot take a screenshot"
        ROOT=$(pixel "$shot" 0 0)
        tl=$(corner_pattern "$shot" "$X" "$Y" "$size" 0 0)
        tr=$(corner_pattern "$shot" $((X + WIDTH - size)) "$Y" "$size" 1 0)
        bl=$(corner_pattern "$shot" "$X" $((Y + HEIGHT - size)) "$size" 0 1)
        br=$(corner_pattern "$shot" $((X + WIDTH - size)) $((Y + HEIGHT - size)) "$size" 1 1)
        [ "$(pixel "$shot" "$X" "$Y")" = "$ROOT" ] || fail "$what, scale $scale: the top left corner pixel is not the root's"
        grep -q 1 <<<"$tl" || fail "$what, scale $scale: no window in the top left corner square"
        if [ "$tl" != "$tr" ] || [ "$tl" != "$bl" ] || [ "$tl" != "$br" ]; then
            printf 'top left\n%s\ntop right\n%s\nbottom left\n%s\nbottom right\n%s\n' "$tl" "$tr" "$bl" "$br"
            fail "$what, scale $scale: the four corners differ"
        fi
        echo "ok   $what, scale $scale: four equal corners ($(tr -cd 0 <<<"$tl" | wc -c) pixels of the root show in each)"
        stop "$SETUP_PID"
    done
}

# How much of the root shows through a corner square, in pixels: each pixel's share of the root
# against the window's colour at the square's inner corner, in the channel where they differ most.
root_showing() { # image x y size flop(0/1) flip(0/1)
    local args=(-crop "$4x$4+$2+$3" +repage)
    [ "$5" = 1 ] && args+=(-flop)
    [ "$6" = 1 ] && args+=(-flip)
    convert "$1" "${args[@]}" -depth 8 txt:- | sed -n 's/^\([0-9]*\),\([0-9]*\): *(\([0-9]*\),\([0-9]*\),\([0-9]*\).*/\1 \2 \3 \4 \5/p' |
        awk -v root="$ROOT" -v last="$(($4 - 1))" '
            BEGIN { split(root, r, ",") }
            { x[NR] = $1; y[NR] = $2; c[NR, 1] = $3; c[NR, 2] = $4; c[NR, 3] = $5
              if ($1 == last && $2 == last) { w[1] = $3; w[2] = $4; w[3] = $5 } }
            END {
                k = 1
                for (i = 2; i <= 3; i++) if ((r[i] - w[i]) ^ 2 > (r[k] - w[k]) ^ 2) k = i
                for (n = 1; n <= NR; n++) sum += (c[n, k] - w[k]) / (r[k] - w[k])
                printf "%.1f\n", sum
            }'
}

check_composited_corners() {
    local scale X Y WIDTH HEIGHT SCREEN WINDOW id size shot corner areas
    for scale in 1 1.25 1.5 2; do
        start_setup DISPLAY="$DISPLAY" QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR="$scale"
        id=$(timeout 20 xdotool search --sync --onlyvisible --class '^Setup$' | head -n 1)
        [ -n "$id" ] || fail "composited, scale $scale: the Setup window did not appear"
        eval "$(xdotool getwindowgeometry --shell "$id")"
        size=$(awk "BEGIN { print int(10 * $scale + 0.99) + 2 }")
        shot="$WORK/composited-$scale.png"
        sleep 1
        import -window root "$shot" || fail "cannot take a screenshot"
        ROOT=$(pixel "$shot" 0 0)
        [ "$(pixel "$shot" "$X" "$Y")" = "$ROOT" ] || fail "composited, scale $scale: the corner pixel is not the root's"
        [ "$(pixel "$shot" $((X + WIDTH / 2)) "$Y")" != "$ROOT" ] || fail "composited, scale $scale: the top edge is transparent"
        areas=()
        for corner in "$X $Y 0 0" "$((X + WIDTH - size)) $Y 1 0" "$X $((Y + HEIGHT - size)) 0 1" \
            "$((X + WIDTH - size)) $((Y + HEIGHT - size)) 1 1"; do
            read -r cx cy flop flip <<<"$corner"
            areas+=("$(root_showing "$shot" "$cx" "$cy" "$size" "$flop" "$flip")")
        done
        # A quarter circle leaves (1 - pi/4) r^2 of its square: 21.5 pixels at radius 10. The four
        # within r/5 of each other (the outline made one pixel too large cut 33, 20, 17 and 6).
        awk -v r="$(awk "BEGIN { print 10 * $scale }")" 'BEGIN { want = (1 - atan2(1, 1)) * r * r }
            { low = high = $1
              for (i = 1; i <= NF; i++) {
                  if ($i < want - r / 3 || $i > want + r / 3) exit 1
                  if ($i < low) low = $i
                  if ($i > high) high = $i
              }
              if (high - low > r / 5) exit 1 }' <<<"${areas[*]}" ||
            fail "composited, scale $scale: the root shows through the corners by ${areas[*]} pixels"
        echo "ok   composited, scale $scale: the root shows through each corner alike (${areas[*]} pixels)"
        stop "$SETUP_PID"
    done
}

check_xvfb() {
    Xvfb -displayfd 3 -screen 0 1600x1200x24 -nolisten tcp 3>"$WORK/display" >"$WORK/xvfb.log" 2>&1 &
    PIDS+=($!)
    wait_for 10 grep -q '[0-9]' "$WORK/display" || fail "Xvfb did not start"
    export DISPLAY=":$(tr -dc 0-9 <"$WORK/display")"
    # No compositor: the shape cuts the corners, pixel for pixel.
    check_corners xvfb
    # A compositing manager: the corners are translucent with soft edges, which blend the root with
    # each corner's own colour; compared by how much of the root shows in each.
    if command -v xcompmgr >/dev/null 2>&1; then
        xcompmgr >"$WORK/xcompmgr.log" 2>&1 &
        PIDS+=($!)
        sleep 1 # until it has taken the compositing manager's selection, which Setup looks at
        check_composited_corners
        echo "PASS (Xvfb at scales 1, 1.25, 1.5 and 2, without and with a compositor: four equal corners)"
    else
        echo "PASS (Xvfb at scales 1, 1.25, 1.5 and 2: four equal corners; xcompmgr missing, the composited case not run)"
    fi
}

# ---- Wayland: a headless weston ----------------------------------------------------------------

# The output is the window's size. Weston's desktop shell places each new window at random within
# the output, over its parent or not (GNOME and KDE centre a dialog over its parent); a window as
# large as the output sits at 0,0, so a dialog lies over it wherever weston puts it.
BACKGROUND=20a040 # the compositor's background: no colour of the window's pictures
SOCKET="wayland-check-$$"

screenshot() { # name: the whole output, by weston's screenshooter (needs weston --debug)
    rm -f "$WORK"/shots/*
    (cd "$WORK/shots" && WAYLAND_DISPLAY="$SOCKET" XDG_RUNTIME_DIR="$WORK/run" timeout 10 weston-screenshooter) \
        >/dev/null 2>&1 || return 1
    local taken=("$WORK"/shots/*.png)
    [ -f "${taken[0]}" ] && mv "${taken[0]}" "$WORK/$1.png"
}

is_background() { [ "$(pixel "$1" "$2" "$3")" = "$((0x$BACKGROUND >> 16)),$(((0x$BACKGROUND >> 8) & 255)),$((0x$BACKGROUND & 255))" ]; }

# The bounding box of what is not the background: sets BOX_W BOX_H BOX_X BOX_Y.
find_box() {
    local box
    box=$(convert "$1" -bordercolor "#$BACKGROUND" -border 1 -trim -format '%w %h %X %Y' info: 2>/dev/null) || return 1
    read -r BOX_W BOX_H BOX_X BOX_Y <<<"$box"
    BOX_X=$((${BOX_X#+} - 1))
    BOX_Y=$((${BOX_Y#+} - 1))
}

window_shown() { # name: a screenshot with the whole window on it
    screenshot "$1" && find_box "$WORK/$1.png" && [ "$BOX_W" = 750 ] && [ "$BOX_H" = 564 ]
}

# A screenshot that differs from the window alone.
question_shown() {
    screenshot question && [ "$(compare -metric AE "$WORK/window.png" "$WORK/question.png" null: 2>&1)" != 0 ]
}

check_weston() {
    mkdir -p "$WORK/shots"
    printf '[core]\nidle-time=0\n[shell]\nbackground-image=\nbackground-color=0xff%s\npanel-position=none\n' "$BACKGROUND" \
        >"$WORK/weston.ini"
    XDG_RUNTIME_DIR="$WORK/run" timeout "$LIFETIME" weston --backend=headless-backend.so --use-pixman --debug \
        --socket="$SOCKET" --width=750 --height=564 --config="$WORK/weston.ini" >"$WORK/weston.log" 2>&1 &
    PIDS+=($!)
    wait_for 10 test -S "$WORK/run/$SOCKET" || fail "weston did not start"
    background_shown() { screenshot empty && is_background "$WORK/empty.png" 375 282; }
    wait_for 10 background_shown || fail "no screenshot of the compositor's background in its colour"

    # The window as the compositor shows it; Qt's protocol log says what the compositor was told.
    start_setup WAYLAND_DISPLAY="$SOCKET" QT_QPA_PLATFORM=wayland WAYLAND_DEBUG=client
    wait_for 20 window_shown window || fail "the window did not appear (on screen: ${BOX_W:-?}x${BOX_H:-?})"
    sleep 1 # the first frame's pictures
    window_shown window || fail "the window went away"
    local right=$((BOX_X + BOX_W - 1)) bottom=$((BOX_Y + BOX_H - 1)) x y at
    for at in "$BOX_X $BOX_Y" "$right $BOX_Y" "$BOX_X $bottom" "$right $bottom" \
        "$((BOX_X + 1)) $((BOX_Y + 1))" "$((right - 1)) $((bottom - 1))"; do
        read -r x y <<<"$at"
        is_background "$WORK/window.png" "$x" "$y" ||
            fail "the corner pixel $x,$y is not transparent: $(pixel "$WORK/window.png" "$x" "$y")"
    done
    for at in "$((BOX_X + BOX_W / 2)) $BOX_Y" "$((BOX_X + BOX_W / 2)) $bottom" \
        "$BOX_X $((BOX_Y + BOX_H / 2))" "$right $((BOX_Y + BOX_H / 2))"; do
        read -r x y <<<"$at"
        is_background "$WORK/window.png" "$x" "$y" && fail "the edge pixel $x,$y is transparent"
    done
    echo "ok   the window appeared, its four corners transparent and the middles of its edges opaque"
    grep -q 'set_app_id("com.marlocorvane.AdapterSetup")' "$WORK/setup.log" ||
        fail "the window's app id is not the menu entry's"
    grep -q 'set_title("Adapter Setup")' "$WORK/setup.log" || fail "the window's title is not the product's name"
    echo "ok   app id com.marlocorvane.AdapterSetup, title Adapter Setup"
    stop "$SETUP_PID"
    mv "$WORK/setup.log" "$WORK/setup-window.log"

    # Esc on the window asks whether to exit, in a message box that is a dialog of the window.
    [ -x "$SETUP_BENCH" ] || fail "setup-bench is needed for the Esc phase"
    cp "$SETUP_BENCH" "$WORK/setup/Setup"
    start_setup WAYLAND_DISPLAY="$SOCKET" QT_QPA_PLATFORM=wayland WAYLAND_DEBUG=client SETUP_CHECK_KEYS=Escape
    wait_for 20 grep -q 'xdg_toplevel@[0-9]*\.set_parent(xdg_toplevel@' "$WORK/setup.log" ||
        fail "no dialog with a parent was opened"
    local main
    main=$(grep -o 'get_toplevel(new id xdg_toplevel@[0-9]*)' "$WORK/setup.log" | head -n 1 |
        grep -o 'xdg_toplevel@[0-9]*')
    grep -q "set_parent($main)" "$WORK/setup.log" || fail "the dialog's parent is not the main window ($main)"
    grep -q 'set_title("Setup Message")' "$WORK/setup.log" || fail "the question is not titled Setup Message alone"
    wait_for 10 question_shown || fail "nothing but the window is on the screen"
    sleep 0.5
    window_shown question || fail "the window is not whole under the question"
    # Where the screen differs from the window alone: the question, above the window.
    compare "$WORK/window.png" "$WORK/question.png" -compose src -highlight-color white -lowlight-color black \
        "$WORK/difference.png" 2>/dev/null
    local box
    box=$(convert "$WORK/difference.png" -trim -format '%w %h %X %Y' info:)
    read -r BOX_W BOX_H BOX_X BOX_Y <<<"$box"
    [ "$BOX_W" -ge 150 ] && [ "$BOX_H" -ge 80 ] && [ "$BOX_W" -lt 700 ] && [ "$BOX_H" -lt 500 ] ||
        fail "no question box on the window (what changed: ${BOX_W}x$BOX_H$BOX_X$BOX_Y)"
    echo "ok   the exit question is a dialog of the window (set_parent($main)), ${BOX_W}x$BOX_H over it at $BOX_X$BOX_Y"
    stop "$SETUP_PID"
    echo "PASS (weston: transparent corners, app id and title, the exit question over the window)"
}

case "$MODE" in
weston) check_weston ;;
xvfb) check_xvfb ;;
esac
