#!/usr/bin/env bash
# The running Setup window, in demo mode under Xvfb, driven by the keyboard as a person without a
# mouse would drive it. After one click that makes the window active:
#   keyboard     Tab, Space and Enter only (typing the new password and the network key where asked,
#                Down and Home on the survey list) from Welcome to the link status page with the
#                link up. Each page must look like page-review's picture of it; Enter presses the
#                page's default and opens no dialog but the page's own; every Tab stop shows a focus
#                mark of at least 3:1 contrast against what surrounds it (a 2-px ring on the skinned
#                buttons). On the survey page: the focus on the list while it searches, Tab in the
#                row's order, the first network chosen, and Enter on it is Connect.
#   mouse-enter  the mouse to the first instruction step, then Enter: step 2, with no dialog; Enter
#                again: step 3, and the program still runs.
#   gui_keyboard_test.sh SETUP PAGE_REVIEW PIXEL_CHECK [WALK]
# Without a walk, both run side by side, each on a display of its own.
# Exit 0 passed, 1 failed (each finding names the page and the control), 77 skipped.
set -uo pipefail

HERE=$(cd "$(dirname "$0")" && pwd)
SETUP=${1:?Setup}
PAGE_REVIEW=${2:?page-review}
PIXEL_CHECK=${3:?pixel-check}
WALK=${4:-}

# shellcheck source=gui_desktop_lib.sh
source "$HERE/gui_desktop_lib.sh"
if [ -z "$WALK" ]; then
    ARGS=("$SETUP" "$PAGE_REVIEW" "$PIXEL_CHECK")
    side_by_side keyboard mouse-enter
    exit
fi

# The keyboard walk runs under GNOME's platform theme, whose keys differ (Enter presses the focused
# check box there); the mouse walk under the generic one.
THEME=light
[ "$WALK" = keyboard ] && THEME=gtk-light
SCALE=1
LIFETIME=220
WORK=$(mktemp -d)
trap desktop_cleanup EXIT
trap 'exit 1' INT TERM
need_tools Xvfb

desktop_start
# The pages walk checks the Exit button; here the pages are told apart by the rest.
COMPARE_ALWAYS=(--exclude-control BtnExit1)

# ---- Focus: the window active against the window inactive -----------------------------------

# Sets FOCUSED to the control that shows the focus on page-review's picture REF, measuring its mark.
# STOP counts the Tab stops of the page for the messages.
measure_focus() {
    local ref=$1
    STOP=$((STOP + 1))
    shot focus-on
    deactivate
    shot focus-off
    activate
    local verdict code
    verdict=$("$PIXEL_CHECK" focus "$WORK/focus-on.png" "$WORK/focus-off.png" "$WORK/review/$ref.json" \
        --at "$MAIN_X,$MAIN_Y" --scale "$SCALE")
    code=$?
    FOCUSED=$(head -n 1 <<<"$verdict" | cut -d' ' -f1)
    case $code in
    0) ;;
    3)
        FOCUSED=none
        finding "Tab stop $STOP shows no focus at all"
        ;;
    *) finding "Tab stop $STOP: $(tail -n 1 <<<"$verdict")" ;;
    esac
}

# Tab until the control NAME of page-review's picture REF shows the focus (each stop measured).
tab_to() {
    local ref=$1 name=$2 first="" tabs=0
    PAGE=$ref
    STOP=0
    while [ $tabs -lt 16 ]; do
        key Tab
        tabs=$((tabs + 1))
        measure_focus "$ref"
        [ "$FOCUSED" = "$name" ] && return 0
        [ "$FOCUSED" = none ] && continue
        if [ -z "$first" ]; then
            first=$FOCUSED
        elif [ "$FOCUSED" = "$first" ]; then
            break
        fi
    done
    fail "Tab never brings the focus to $name"
}

# Enter on page-review's REF: the window must show NEXT_REF and no dialog may open. If Enter
# did nothing visible (or opened a dialog, closed again with Escape), the finding is recorded and
# the walk goes on by Tab to BUTTON and Space; if it went elsewhere, the walk ends there.
enter_to() {
    local ref=$1 next=$2 button=$3
    shift 3
    PAGE=$ref
    key Return
    sleep 0.4
    if dialog_is_open; then
        finding "Enter opened a dialog instead of pressing the page's default"
        key Escape
        sleep 0.3
    elif wait_page 5 "$next" "$@"; then
        return 0
    else
        PAGE=$ref
        local shown
        shown=$(differed)
        # Where the box's state or the Next button's face may differ.
        wait_page 2 "$ref" --exclude-control ChkAccept --exclude-control BtnNext --background-control LvSite \
            --background-control REdtLicenseText ||
            fail "Enter on $ref did not go on to $next but elsewhere: $shown"
        finding "Enter did nothing visible instead of going on to $next"
    fi
    setup_alive || fail "the program ended after Enter"
    [ "$ref" = TFrameLicense ] && accept_licence
    tab_to "$ref" "$button"
    key space
    expect_page 5 "$next" "$@" || fail "the walk cannot go on"
}

# Ticks the licence box by Tab and Space unless it is ticked.
accept_licence() {
    PAGE=TFrameLicense
    settled_shot accepted
    matches accepted TFrameLicense --region-control ChkAccept && return 0
    tab_to TFrameLicense ChkAccept
    key space
    settled_shot accepted
    matches accepted TFrameLicense --region-control ChkAccept || finding "Space did not tick the accept box"
}

# ---- The survey page ----------------------------------------------------------------------------

# While the survey runs the focus is on the empty list, where Enter does nothing. Once the list is
# filled its first network is chosen (Connect is enabled) and the list has the focus; Tab goes round
# the page left to right, top to bottom; Down and Home move the choice; Enter on HomeNet, the
# first, is Connect, which asks for its key.
walk_survey() {
    PAGE=TFrameWNList_searching
    measure_focus TFrameWNList_searching
    [ "$FOCUSED" = LvSite ] || finding "the focus is on $FOCUSED while the survey runs, not on the list"
    key Return
    sleep 0.4
    if dialog_is_open; then
        finding "Enter while the survey runs opened a dialog"
        key Escape
    fi
    wait_for 15 grep -q 'm_pSiteList->Count' "$WORK/setup/Setup.Log" || fail "the survey list was not filled"
    # The list holds the adapter's networks, not page-review's samples; Connect must be enabled.
    expect_page 5 TFrameWNList --background-control LvSite
    measure_focus TFrameWNList
    [ "$FOCUSED" = LvSite ] || {
        finding "the focus is on $FOCUSED after the survey, not on the list"
        tab_to TFrameWNList LvSite
    }

    local expected="BtnRefresh BtnConnect BtnExit1 BtnBack BtnAdvSetup LvSite" stops=() _
    STOP=0
    for _ in $expected; do
        key Tab
        measure_focus TFrameWNList
        stops+=("$FOCUSED")
    done
    [ "${stops[*]}" = "$expected" ] || finding "Tab goes ${stops[*]}, not $expected"
    [ "$FOCUSED" = LvSite ] || tab_to TFrameWNList LvSite

    shot chosen-first
    key Down
    shot chosen-second
    key Home
    shot chosen-first-again
    "$PIXEL_CHECK" compare "$WORK/chosen-first.png" "$WORK/chosen-second.png" /dev/null --fuzz 0 --max 0 >/dev/null &&
        finding "Down on the list did not choose the next network"
    "$PIXEL_CHECK" compare "$WORK/chosen-first.png" "$WORK/chosen-first-again.png" /dev/null --fuzz 0 --max 0 \
        >/dev/null || finding "Home did not choose the first network, the one chosen as the list was filled"
    key Return
}

# ---- The walks ----------------------------------------------------------------------------------

walk_keyboard() {
    click_design 300 120 # a desktop's first click, on the artwork: the window is active
    expect_page 10 TFrameWelcome
    tab_to TFrameWelcome BtnStart
    key space
    # The box is still clear, and Next disabled.
    expect_page 5 TFrameLicense --background-control REdtLicenseText --exclude-control ChkAccept --exclude-control BtnNext
    accept_licence
    # Enter on the box goes on with Next, it does not untick the box.
    enter_to TFrameLicense TFrameInstruction BtnNext
    local step
    for step in 2 3 4; do
        PAGE="TFrameInstruction step $((step - 1))"
        key Return
        [ "$(dialogs_open)" -eq 0 ] || {
            finding "Enter opened a dialog instead of showing step $step"
            key Escape
            tab_to TFrameInstruction BtnNext
            key space
        }
        setup_alive || fail "the program ended after Enter"
    done
    enter_to TFrameInstruction TFrameInstruction_5 BtnNext

    # Step 5: the login runs in the progress dialog, the page's own.
    PAGE=TFrameInstruction_5
    key Return
    wait_for 20 grep -q 'ProcCmdLogin: Login success' "$WORK/setup/Setup.Log" || {
        finding "Enter did not start the login"
        key Escape
        tab_to TFrameInstruction_5 BtnNext
        key space
        wait_for 20 grep -q 'ProcCmdLogin: Login success' "$WORK/setup/Setup.Log" || fail "the factory password did not log in"
    }
    expect_page 10 TFrameNewPw || fail "the new-password page did not follow the login"
    # The focus starts on the page's first control (or its default button, if the lead so decides:
    # the walk then goes to the first field by Tab).
    measure_focus TFrameNewPw
    case "$FOCUSED" in
    EdtPassword) ;;
    BtnNext) tab_to TFrameNewPw EdtPassword ;;
    *)
        finding "the focus is on $FOCUSED after the page switch, not on the first field or Next"
        tab_to TFrameNewPw EdtPassword
        ;;
    esac
    type_text keys-n3w
    tab_to TFrameNewPw EdtConfirmPW
    type_text keys-n3w
    enter_to TFrameNewPw TFrameConnectMethod BtnNext

    # The focus may start on Use WPS, the page's first control; Enter presses the focused button.
    tab_to TFrameConnectMethod BtnSkip
    enter_to TFrameConnectMethod TFrameWNList_searching BtnSkip --background-control LvSite
    walk_survey
    PAGE="the key dialog"
    wait_for 5 dialog_is_open || fail "Enter on HomeNet did not open the key dialog"
    # The key field has the focus as the dialog opens; Enter is its Connect. page-review's picture
    # of the dialog has the same key typed.
    type_text "$HOME_PASSPHRASE"
    dialogs_open >/dev/null
    local main=$MAIN main_x=$MAIN_X main_y=$MAIN_Y
    eval "$(xdotool getwindowgeometry --shell "$DIALOG")"
    MAIN=$DIALOG MAIN_X=$X MAIN_Y=$Y
    expect_page 5 TFormSelSecurity_WPA
    MAIN=$main MAIN_X=$main_x MAIN_Y=$main_y
    xdotool windowfocus "$DIALOG"
    key Return
    wait_for 60 grep -q 'UM_LINK_STATUS FormProgress->EndTask' "$WORK/setup/Setup.Log" ||
        fail "the configuration run did not end with a link status (the key typed may not have reached its field)"
    wait_for 10 grep -q 'UM_LINK_STATUS Application->MainFormHandle' "$WORK/setup/Setup.Log" ||
        fail "the link status page is not asking for the link"
    # The link meters (ImgSignal, ImgQuality) follow the signal, which differs from page-review's sample.
    expect_page 10 TFrameLinkStatus --exclude 260,428,87,15 --exclude 453,428,87,15
    grep -qF "$HOME_PASSPHRASE" "$WORK/setup/Setup.Log" && finding "the key typed was shown in the log"
    echo "walked to the link status page with Tab, Space and Enter"
}

walk_mouse_enter() {
    click_design 300 120
    expect_page 10 TFrameWelcome
    click_control TFrameWelcome BtnStart
    click_control TFrameLicense ChkAccept
    click_control TFrameLicense BtnNext
    expect_page 5 TFrameInstruction
    local step
    for step in 2 3; do
        PAGE="TFrameInstruction step $((step - 1))"
        key Return
        sleep 0.5
        if [ "$(dialogs_open)" -gt 0 ]; then
            finding "Enter opened a dialog instead of showing step $step"
            continue # as a person would, Enter again
        fi
        setup_alive || fail "Enter ended the program"
        settled_shot "step$step"
        matches "step$step" TFrameInstruction --region 0,470,750,60 ||
            finding "the button row of step $step differs from step 1's: $(cat "$WORK/step$step.compare")"
        matches "step$step" TFrameInstruction && finding "Enter did not show step $step: the window still shows step 1"
    done
    sleep 0.5
    setup_alive || fail "Enter twice ended the program"
}

case "$WALK" in
keyboard) walk_keyboard ;;
mouse-enter) walk_mouse_enter ;;
*)
    echo "unknown walk: $WALK"
    exit 2
    ;;
esac
setup_alive || fail "Setup ended during the walk"
if [ "$FAILURES" -gt 0 ]; then
    echo "$WALK: $FAILURES findings (pictures kept with KEEP_SCREENSHOT=DIR)"
    exit 1
fi
echo "PASS ($WALK)"
