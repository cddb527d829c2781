#!/usr/bin/env bash
# The built Setup has what the installed one has beside it: its settings, and the licence and user
# guide those settings name, so that a development run shows the product as shipped.
#   built_layout_test.sh SETUP INSTALLED_INI
set -uo pipefail
SETUP=${1:?Setup}
INSTALLED_INI=${2:?the Setup.ini the package installs}
DIR=$(dirname "$SETUP")
INI="$DIR/Setup.ini"
status=0
fail() {
    echo "FAIL: $*"
    status=1
}
[ -f "$INI" ] || {
    echo "FAIL: no Setup.ini beside $SETUP"
    exit 1
}
cmp -s "$INI" "$INSTALLED_INI" || fail "Setup.ini beside $SETUP is not the installed one"
# The value of KEY in [Product], as the program reads it (names ignore case, values verbatim).
product_value() {
    awk -v key="$1" '
        /^\[/ { section = tolower($0) }
        section == "[product]" && index(tolower($0), tolower(key) "=") == 1 {
            print substr($0, length(key) + 2); exit
        }' "$INI" | tr -d '\r'
}
for key in EULA UserGuide; do
    value=$(product_value "$key")
    if [ -z "$value" ]; then
        fail "[Product] $key is not set"
    elif [ ! -s "$DIR/$value" ]; then
        fail "[Product] $key names $value, which is not beside $SETUP"
    fi
done
[ -s "$DIR/skin.rcc" ] || fail "the skin's pictures (skin.rcc) are not beside $SETUP"
[ "$status" -eq 0 ] && echo "PASS: Setup.ini, its licence, its guide and its pictures lie beside $SETUP"
exit "$status"
