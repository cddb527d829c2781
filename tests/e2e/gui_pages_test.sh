#!/usr/bin/env bash
# The running Setup window as a person meets it: `Setup --demo` under Xvfb, clicked once to make it
# active as a desktop would, then walked with the mouse from Welcome through the licence, the five
# instruction steps, the login with the factory password, the new-password page, the connect
# method, the WPS pages (method, PIN, push button, progress, and Back out of them), the survey into
# the manual profile's pages, and on to the link status page, the closing slides and the finish
# page. On each page a screenshot of the window
# (inactive, so that no focus mark shows) must look like page-review's picture of that page within
# a few pixels, the Exit button must be where the row has it, and every text must keep 4.5:1
# contrast against its own background.
#   gui_pages_test.sh SETUP PAGE_REVIEW PIXEL_CHECK [VARIANT]
# VARIANT light: the desktop gives no palette; dark: a dark desktop palette (GTK's Adwaita dark
# through Qt's gtk3 platform theme), under which the pages must look as with the skin alone;
# dark2x: the same at QT_SCALE_FACTOR 2; light1.25, light1.5: the skin alone at those factors,
# where the window draws the 2x pictures scaled down under controls placed in logical pixels. Without
# a variant all five walk side by side, each on a display of its own.
# de, fr, es, ja: the light walk with the desktop's locale in that language (LC_ALL=de_DE.UTF-8 ...)
# and Setup's installed files beside it (INI texts, licences, picture set, translations), against
# page-review --language; "languages" walks the four side by side.
# Exit 0 passed, 1 failed (each finding names the page and what differed), 77 skipped.
set -uo pipefail

HERE=$(cd "$(dirname "$0")" && pwd)
SETUP=${1:?Setup}
PAGE_REVIEW=${2:?page-review}
PIXEL_CHECK=${3:?pixel-check}
VARIANT=${4:-}

# shellcheck source=gui_desktop_lib.sh
source "$HERE/gui_desktop_lib.sh"
ARGS=("$SETUP" "$PAGE_REVIEW" "$PIXEL_CHECK")
if [ -z "$VARIANT" ]; then
    side_by_side light dark dark2x light1.25 light1.5
    exit
fi
if [ "$VARIANT" = languages ]; then
    side_by_side de fr es ja
    exit
fi

case "$VARIANT" in
light) THEME=light SCALE=1 ;;
dark) THEME=dark SCALE=1 ;;
dark2x) THEME=dark SCALE=2 ;;
light1.25) THEME=light SCALE=1.25 ;;
light1.5) THEME=light SCALE=1.5 ;;
de | fr | es | ja)
    THEME=light SCALE=1 WALK_LANGUAGE=$VARIANT
    WALK_LOCALE=$(printf '%s_%s.UTF-8' "$VARIANT" "$(echo "${VARIANT/ja/jp}" | tr a-z A-Z)")
    ;;
*)
    echo "unknown variant: $VARIANT"
    exit 2
    ;;
esac
LIFETIME=270
WORK=$(mktemp -d)
trap desktop_cleanup EXIT
trap 'exit 1' INT TERM
need_tools Xvfb

desktop_start

# Pages whose row keeps the Exit button, checked on their own so that a missing button is named
# even where other parts of the page differ too.
exit_shown() {
    local name=$1 ref=$2
    matches "$name" "$ref" --region-control BtnExit1 ||
        finding "the Exit button is not shown where page-review's $ref has it: $(cat "$WORK/$name.compare")"
}

# One page: what the window shows against page-review's picture, the Exit button, the texts.
# Extra options name what this walk stages differently from page-review.
check_page() {
    local seconds=$1 ref=$2 exit=$3
    shift 3
    # --skip NAME: a control with no text in this walk, not measured for contrast.
    local skips=() compares=()
    while [ $# -gt 0 ]; do
        if [ "$1" = --skip ]; then skips+=("$1" "$2"); else compares+=("$1" "$2"); fi
        shift 2
    done
    expect_page "$seconds" "$ref" "${compares[@]}"
    [ "$exit" = exit ] && exit_shown "$LAST_SHOT" "$ref"
    expect_legible "$LAST_SHOT" "$ref" "${skips[@]}"
}

# A click on the Welcome page's artwork, clear of its controls: the window becomes active.
click_design 300 120
check_page 10 TFrameWelcome exit

click_control TFrameWelcome BtnStart
# Next is disabled until the box is ticked, and must look it: not like page-review's enabled one.
if wait_page 5 TFrameLicense --background-control REdtLicenseText --exclude-control ChkAccept --exclude-control BtnNext \
    --exclude-control BtnExit1; then
    matches "$LAST_SHOT" TFrameLicense --region-control BtnNext &&
        finding "the disabled Next button looks like the enabled one"
else
    finding "the licence page did not show: $(differed)"
fi
click_control TFrameLicense ChkAccept
check_page 5 TFrameLicense exit --background-control REdtLicenseText

click_control TFrameLicense BtnNext
check_page 5 TFrameInstruction exit
# Steps 2 to 4 have no picture of their own; their button row is step 1's.
for step in 2 3 4; do
    click_control TFrameInstruction BtnNext
    PAGE="TFrameInstruction step $step"
    settled_shot "step$step"
    matches "step$step" TFrameInstruction --region 0,470,750,60 ||
        finding "the button row differs from step 1's: $(cat "$WORK/step$step.compare")"
done
click_control TFrameInstruction BtnNext
check_page 5 TFrameInstruction_5 exit

# The login with the factory password runs behind the progress dialog.
click_control TFrameInstruction_5 BtnNext
wait_for 20 grep -q 'ProcCmdLogin: Login success' "$WORK/setup/Setup.Log" || fail "the factory password did not log in"
check_page 10 TFrameNewPw noexit
click_control TFrameNewPw EdtPassword
type_text pages-n3w
click_control TFrameNewPw EdtConfirmPW
type_text pages-n3w
click_control TFrameNewPw BtnNext
check_page 5 TFrameConnectMethod exit

# The WPS pages, whose button row is the running window's own (page-review builds it with the
# same code). The demo adapter's WPS stays in progress; Back leaves each page and stops it.
click_control TFrameConnectMethod BtnUseWPS
check_page 10 TFrameWPSMethod exit
click_control TFrameWPSMethod RBtnPIN
click_control TFrameWPSMethod BtnNext
# page-review's window is active, so its PIN shows selected; this one's is not.
check_page 5 TFrameWPSPIN exit --background-control EdtPIN
click_control TFrameWPSPIN BtnBack
click_control TFrameWPSMethod RBtnPBC
click_control TFrameWPSMethod BtnNext
check_page 5 TFrameWPSPBC exit
click_control TFrameWPSPBC BtnOk
# The meter and the time left under it run on: page-review's meter is half-way.
check_page 5 TFrameWPSProgress exit --exclude 120,409,238,23 --exclude-control LbTimeLeft
click_control TFrameWPSProgress BtnBack
click_control TFrameWPSPBC BtnBack
click_control TFrameWPSMethod BtnBack
check_page 5 TFrameConnectMethod exit

# The survey is read five seconds after the page is shown; its list holds this adapter's networks,
# not page-review's samples.
click_control TFrameConnectMethod BtnSkip
wait_for 15 grep -q 'm_pSiteList->Count' "$WORK/setup/Setup.Log" || fail "the survey list was not filled"
check_page 5 TFrameWNList exit --background-control LvSite

# The manual profile, staged as page-review stages it: a fixed address, HomeNet, WEP.
click_control TFrameWNList BtnAdvSetup
click_control TFrameInternet RBtnStaticIP
retype() {
    click_control "$1" "$2"
    key ctrl+a BackSpace
    type_text "$3"
}
retype TFrameInternet IPEditIP.Octet1 192.168.1.50
retype TFrameInternet IPEditSubnet.Octet1 255.255.255.0
retype TFrameInternet IPEditGateway.Octet1 192.168.1.1
check_page 5 TFrameInternet exit
click_control TFrameInternet BtnNext
retype TFrameSSID EdtSSID HomeNet
check_page 5 TFrameSSID exit
# On with the WEP network, whose link comes up.
retype TFrameSSID EdtSSID OldRouter
click_control TFrameSSID BtnNext
click_control TFrameSecurity RBtnWEP
check_page 5 TFrameSecurity exit
click_control TFrameSecurity BtnNext
# page-review's profile carries stored keys, shown masked; this one has none yet.
check_page 5 TFrameWEP exit --background-control EdtPassphrase --background-control EdtKey1 \
    --skip EdtPassphrase --skip EdtKey1
retype TFrameWEP EdtKey1 "$OLD_ROUTER_KEY"
click_control TFrameWEP BtnNext
# The summary holds this walk's values, not page-review's sample (which has a name server).
values=()
for label in LbSSID LbWlBand LbWlType LbChannel LbSecurity LbAuthen LbLanIP LbLanSubnet LbLanGateway LbLanDNS1; do
    values+=(--background-control "$label")
done
check_page 5 TFrameConfirm exit "${values[@]}" --skip LbLanDNS1

# At the other scales the walk ends here: the pages after it are the same controls again, and the
# configuration run's waits would double the check's time.
if [ "$SCALE" = 1 ]; then
    # The configuration run, the restart, and the link status page with the link up. The link meters
    # (ImgSignal, ImgQuality) follow the signal, and the network is not page-review's HomeNet.
    logged_before_run=$(wc -l <"$WORK/setup/Setup.Log")
    click_control TFrameConfirm BtnNext
    wait_for 90 grep -q 'UM_LINK_STATUS Application->MainFormHandle' "$WORK/setup/Setup.Log" ||
        fail "the configuration run did not reach the link status page"
    if counted=$(time_left_counted_down "$logged_before_run"); then
        echo "$VARIANT: the progress dialog's time left: $counted"
    else
        finding "progress dialog: $counted"
    fi
    check_page 10 TFrameLinkStatus exit --exclude 260,428,87,15 --exclude 453,428,87,15 --background-control LbSSID
    # Next logs out and shows the closing slides, then the finish page.
    click_control TFrameLinkStatus BtnNext
    check_page 10 TFrameInstLast exit
    click_control TFrameInstLast BtnNext
    check_page 5 TFrameInstLast_2 exit
    click_control TFrameInstLast_2 BtnNext
    check_page 5 TFrameFinish noexit
fi

setup_alive || fail "Setup ended during the walk"
if [ "$FAILURES" -gt 0 ]; then
    echo "$VARIANT: $FAILURES findings (pictures kept with KEEP_SCREENSHOT=DIR)"
    exit 1
fi
ending="link up -> closing slides -> finish"
[ "$SCALE" = 1 ] || ending="confirmation"
echo "PASS ($VARIANT: Welcome -> licence -> steps 1-5 -> new password -> connect method -> WPS pages -> survey -> manual profile -> $ending)"
