#!/usr/bin/env bash
# The Debian package as a person gets it: built from the build folder with cpack, installed with
# dpkg (apt-get -f install for what it pulls in), checked by desktop-file-validate, appstreamcli and
# lintian, the installed programs started (each in a network namespace made here: the wizard in demo
# mode as an unprivileged user until its first page is on screen, ucp --help, ucp-sim --help), the
# man pages formatted, the completion loaded; then purged, and nothing of it may be left.
#   package_test.sh BUILD_DIR
# Exit 0 passed, 1 failed, 77 skipped (not root, a tool missing, or the package already installed).
set -uo pipefail
BUILD=${1:?build folder}
PACKAGE=adapter-setup
APP_ID=com.marlocorvane.AdapterSetup

skip() {
    echo "SKIP: $*"
    exit 77
}
[ "$(id -u)" -eq 0 ] || skip "installing a package needs root"
for tool in cpack dpkg dpkg-deb apt-get lintian desktop-file-validate appstreamcli man unshare setpriv; do
    command -v "$tool" >/dev/null 2>&1 || skip "$tool is not installed (scripts/test installs it)"
done
dpkg-query -W -f='${Status}' "$PACKAGE" 2>/dev/null | grep -q 'ok installed' &&
    skip "$PACKAGE is installed on this machine already; the test would remove it"

WORK=$(mktemp -d)
chmod 755 "$WORK"
installed=no
cleanup() {
    [ "$installed" = yes ] && dpkg --purge "$PACKAGE" >/dev/null 2>&1
    rm -rf "$WORK"
}
trap cleanup EXIT
trap 'exit 1' INT TERM

failures=0
check() { # description, then a command that must succeed
    local what=$1
    shift
    if "$@" >"$WORK/check.out" 2>&1; then
        echo "ok   $what"
    else
        echo "FAIL $what"
        sed 's/^/     /' "$WORK/check.out" | tail -n 30
        failures=$((failures + 1))
    fi
}
fatal() {
    echo "FAIL $*"
    exit 1
}

# ---- Build and install ---------------------------------------------------------------------

cpack --config "$BUILD/CPackConfig.cmake" -B "$WORK/out" >"$WORK/cpack.log" 2>&1 ||
    { tail -n 30 "$WORK/cpack.log"; fatal "cpack could not build the package"; }
DEB=$(ls "$WORK"/out/${PACKAGE}_*.deb 2>/dev/null | head -n 1)
[ -f "$DEB" ] || fatal "cpack made no .deb"
echo "ok   built $(basename "$DEB")"
dpkg-deb -c "$DEB" | awk '{print substr($6, 2)}' | sed 's:/$::' >"$WORK/contents"

installed=yes
if ! dpkg -i "$DEB" >"$WORK/dpkg.log" 2>&1; then
    DEBIAN_FRONTEND=noninteractive apt-get -f install -y -q >>"$WORK/dpkg.log" 2>&1 ||
        { tail -n 30 "$WORK/dpkg.log"; fatal "the package does not install"; }
fi
check "installed" dpkg-query -W -f='${Status}' "$PACKAGE"

# ---- Package data ----------------------------------------------------------------------------

check "desktop-file-validate" desktop-file-validate "/usr/share/applications/$APP_ID.desktop"
check "appstreamcli validate" appstreamcli validate --no-net "/usr/share/metainfo/$APP_ID.metainfo.xml"
# Warnings may stay; the report lists them.
lintian --fail-on error --allow-root --tag-display-limit 0 "$DEB" >"$WORK/lintian.log" 2>&1
lintian_status=$?
sed 's/^/     lintian: /' "$WORK/lintian.log"
check "lintian finds no errors" test "$lintian_status" -eq 0

# The file set Setup finds beside itself: the INI names the licence and the guide it ships with.
ini_file() { sed -n "s/^$1=//p" /usr/lib/$PACKAGE/Setup.ini | tr -d '\r'; }
check "Setup.ini names the licence that is installed" test -s "/usr/lib/$PACKAGE/$(ini_file EULA)"
check "Setup.ini names the user guide that is installed" test -s "/usr/lib/$PACKAGE/$(ini_file UserGuide)"
check "every picture of the user guide is installed" sh -c '
    cd "$(dirname "$1")" && for p in $(grep -o "src=\"[^\"]*\"" "$1" | cut -d\" -f2); do
        test -s "$p" || { echo "missing $p"; exit 1; }; done' sh "/usr/lib/$PACKAGE/$(ini_file UserGuide)"
check "the skin's pictures are installed beside Setup" test -s "/usr/lib/$PACKAGE/skin.rcc"
check "ucp-sim's examples are installed" test -s "/usr/share/doc/$PACKAGE/examples/home.json"
check "the icon theme has every size" sh -c '
    for n in 16 22 24 32 48 64 128 256 512; do
        test -s /usr/share/icons/hicolor/${n}x$n/apps/adapter-setup.png || { echo "no ${n}px icon"; exit 1; }
    done'

# ---- The installed programs --------------------------------------------------------------------

# The wizard as a user who cannot write to /usr/lib/adapter-setup, in a namespace without network:
# the demo starts, reports no error of its own and runs until it is stopped.
mkdir -m 700 "$WORK/run" "$WORK/home"
chown nobody "$WORK/run" "$WORK/home"
unshare -n setpriv --reuid=nobody --regid=nogroup --clear-groups \
    env -i PATH=/usr/bin:/bin HOME="$WORK/home" XDG_RUNTIME_DIR="$WORK/run" LC_ALL=C.UTF-8 \
    QT_QPA_PLATFORM=offscreen timeout 8 adapter-setup --demo >"$WORK/demo.log" 2>&1
demo_status=$?
check "adapter-setup --demo starts and runs until stopped" sh -c \
    "cat '$WORK/demo.log'; [ $demo_status -eq 124 ] && ! grep -q '^Setup:' '$WORK/demo.log'"
check "ucp --help" sh -c 'unshare -n ucp --help | grep -q "^Usage: ucp"'
check "ucp-sim --help" sh -c 'unshare -n ucp-sim --help | grep -q -- "--scenario"'
for page in ucp ucp-sim adapter-setup; do
    check "man -l $page.1.gz formats without warnings" sh -c "
        out=\$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l /usr/share/man/man1/$page.1.gz 2>&1 >/dev/null)
        echo \"\$out\"; [ -z \"\$out\" ]
        LC_ALL=C.UTF-8 man -l /usr/share/man/man1/$page.1.gz 2>/dev/null | grep -q '^EXIT STATUS'"
done
check "bash completion completes ucp" bash -c '
    source /usr/share/bash-completion/completions/ucp
    COMP_WORDS=(ucp configure --security wpa2); COMP_CWORD=3; _ucp
    [ "${COMPREPLY[*]}" = wpa2 ]'

# ---- Removal ---------------------------------------------------------------------------------

check "dpkg --purge" dpkg --purge "$PACKAGE"
installed=no
check "the package is gone from dpkg's list" sh -c "! dpkg-query -W -f='\${Status}' $PACKAGE 2>/dev/null | grep -q installed"
# Shared folders (/usr/bin, the icon theme's) stay; everything of ours must be gone.
while read -r path; do
    [ -n "$path" ] || continue
    if [ -d "$path" ]; then
        case "$path" in */$PACKAGE | */$PACKAGE/*) echo "$path" ;; esac
    elif [ -e "$path" ] || [ -L "$path" ]; then
        echo "$path"
    fi
done <"$WORK/contents" >"$WORK/left"
check "nothing of the package is left" sh -c "cat '$WORK/left'; test ! -s '$WORK/left'"

[ "$failures" -eq 0 ] && echo "package test passed"
[ "$failures" -eq 0 ]
