#!/usr/bin/env bash
# Start-up of the real Setup program: the debug log's cases and the single-instance rule.
set -uo pipefail
SETUP_BINARY="$1"
work="$(mktemp -d)"
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null; done
  wait 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
export QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR="$work/run"
mkdir -m 700 "$work/run"
passes=0
failures=0
check() { # description, then a command that must succeed
  local what="$1"; shift
  if "$@"; then echo "ok   $what"; passes=$((passes + 1)); else echo "FAIL $what"; failures=$((failures + 1)); fi
}
wait_for() { # up to 10 s for a command to succeed
  for _ in $(seq 100); do "$@" && return 0; sleep 0.1; done
  return 1
}
install_setup() { mkdir -p "$1" && cp "$SETUP_BINARY" "$1/Setup" && cp "$(dirname "$SETUP_BINARY")/skin.rcc" "$1/"; }
# Starts Setup in the background; env execs it, so $last is the program's own pid.
start_setup() { env LC_ALL="${LOCALE:-en_US.UTF-8}" "$@" & last=$!; pids+=("$last"); }
line_re='^\([0-9]{2}:[0-9]{2}:[0-9]{2}:[0-9]{3} 0x[0-9A-F]+\) '

# 1. No log file: the program runs and creates nothing beside itself.
install_setup "$work/nolog"
start_setup "$work/nolog/Setup"
check "runs without a log file" wait_for test -e "$work/run/KVB310T_Mutex.lock"
kill -TERM "$last"; wait "$last"; status=$?
check "ends cleanly on SIGTERM" test "$status" -eq 0
check "creates no file" test "$(ls "$work/nolog" | tr '\n' ' ')" = "Setup skin.rcc "

# 2. An empty Setup.Log: a blank line, the start line and the language line, in the line format.
install_setup "$work/log"
: > "$work/log/Setup.Log"
start_setup "$work/log/Setup"; first=$last
check "logs the language" wait_for grep -q 'LangID: 0409' "$work/log/Setup.Log"
check "log opens with CR LF" test "$(head -c 2 "$work/log/Setup.Log" | od -An -c | tr -d ' ')" = '\r\n'
check "start line in line format" grep -Eq "${line_re}== START LOG ==$(printf '\r')\$" "$work/log/Setup.Log"
check "LangID line in line format" grep -Eq "${line_re}LangID: 0409$(printf '\r')\$" "$work/log/Setup.Log"

# 3. A second start while the first runs: exit 0 and the reason in the one log both share.
timeout 10 env LC_ALL=en_US.UTF-8 "$work/log/Setup"; status=$?
check "second instance exits 0" test "$status" -eq 0
check "second instance logs why" grep -Eq "${line_re}another instance is running" "$work/log/Setup.Log"
check "no numbered log" test ! -e "$work/log/Setup_000.Log"
check "first instance still runs" kill -0 "$first"
check "the first one is asked to show itself" wait_for grep -q 'shown at the request of another start' "$work/log/Setup.Log"
kill -TERM "$first"; wait "$first"

# 4. The language comes from the user's locale.
install_setup "$work/de"
: > "$work/de/Setup.Log"
LOCALE=de_DE.UTF-8 start_setup "$work/de/Setup"
check "German locale logs 0407" wait_for grep -q 'LangID: 0407' "$work/de/Setup.Log"

# 5. On a desktop (Xvfb, with a window manager when openbox is installed): one title for the window
# and one for each dialog, and the window manager's close asks the exit question.
if command -v Xvfb >/dev/null && command -v xdotool >/dev/null && command -v xprop >/dev/null; then
  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" 2>/dev/null & pids+=($!)
  wait_for grep -q '[0-9]' "$work/display"
  export DISPLAY=":$(tr -dc 0-9 <"$work/display")"
  if command -v openbox >/dev/null; then
    openbox >/dev/null 2>&1 & pids+=($!)
    # A window mapped while the window manager is still taking over the screen may never show.
    wm_ready() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }
    wait_for wm_ready
  fi
  install_setup "$work/desktop"
  mkdir -m 700 "$work/desktop-run" # a lock of its own: the German one still runs
  # No session bus: D-Bus would otherwise be started through the X display.
  XDG_RUNTIME_DIR="$work/desktop-run" QT_QPA_PLATFORM=xcb DBUS_SESSION_BUS_ADDRESS="unix:path=$work/no-bus" \
    start_setup "$work/desktop/Setup" --demo
  desktop=$last
  title_of() { xprop -id "$1" _NET_WM_NAME | sed -n 's/^_NET_WM_NAME(UTF8_STRING) = "\(.*\)"$/\1/p'; }
  visible_window() { xdotool search --all --pid "$desktop" --onlyvisible --name "$1" 2>/dev/null | head -1; }
  showing() { test -n "$(visible_window "$1")"; }
  for _ in 1 2 3 4 5 6; do wait_for showing Setup && break; done # a first start on X11 reads the fonts
  main=$(visible_window Setup)
  check "the window is titled with the product's name" test "$(title_of "$main")" = "Adapter Setup"
  if [ -n "$main" ]; then
    # Exit on the Welcome page: its question is a dialog with a title of its own.
    xdotool mousemove --window "$main" 60 492 click 1
    check "the exit question opens" wait_for showing 'Setup Message'
    question=$(visible_window 'Setup Message')
    check "the exit question has one title" test "$(title_of "$question")" = "Setup Message"
    xdotool windowactivate --sync "$question" 2>/dev/null || xdotool windowfocus --sync "$question"
    xdotool key Escape
    check "No keeps the wizard" wait_for eval "! showing 'Setup Message'"
    if command -v openbox >/dev/null; then
      xdotool windowactivate --sync "$main" key alt+F4
      check "Alt+F4 asks the exit question" wait_for showing 'Setup Message'
      check "the wizard stays while it asks" kill -0 "$desktop" 2>/dev/null
    fi
  fi
  kill -TERM "$desktop"; wait "$desktop"
fi

echo "$passes passed, $failures failed"
[ "$failures" -eq 0 ]
