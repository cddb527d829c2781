#!/usr/bin/env bash
# Drives ucp's bash completion as bash does (COMP_WORDS, COMP_CWORD, the function), and checks that
# it offers every option ucp --help names somewhere.
#   completion_test.sh COMPLETION_FILE UCP
# ucp runs in a network namespace of its own. Exit 0 passed, 1 failed, 77 skipped.
set -uo pipefail
COMPLETION=${1:?completion file}
UCP=${2:?ucp}

source "$COMPLETION" || { echo "FAIL: $COMPLETION does not load"; exit 1; }
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
touch "$WORK/psk.txt" "$WORK/pw.txt"

failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# Completes the last of the words; the result is in COMPREPLY.
complete_words() {
    COMP_WORDS=("$@")
    COMP_CWORD=$(($# - 1))
    COMPREPLY=()
    _ucp
}

offers() { printf '%s\n' "${COMPREPLY[@]}" | grep -qxF -- "$1"; }

# words (the last one, possibly empty, is completed) | offered | not offered
cases=(
    "ucp ''|discover login survey status configure wps reboot|--ssid"
    "ucp co|configure|discover"
    "ucp --json --target 01:60:26:43:0C:00 s|survey status|discover"
    "ucp configure --sec|--security|--ssid"
    "ucp configure --security ''|none wep wep64 wep128 wpa wpa2 wpa-auto|--ssid"
    "ucp configure --security wpa|wpa wpa2 wpa-auto|wep"
    "ucp configure --band ''|2.4 5 any|none"
    "ucp configure --band = a|any|2.4"
    "ucp configure --wep-auth ''|open shared auto|"
    "ucp configure --wpa-encryption ''|tkip aes auto|"
    "ucp configure --wep-index ''|1 2 3 4|"
    "ucp wps ''|pbc pin|discover"
    "ucp wps pin --|--new-password-file --remember --json|--ssid --wait"
    "ucp survey --|--wait --password-file|--ssid"
    "ucp discover --|--json --target|--password-file --wait"
    "ucp --ssid HomeNet configure --|--psk-file --dhcp|"
    "ucp configure --psk-file $WORK/ps|$WORK/psk.txt|$WORK/pw.txt"
    "ucp configure --password-file ''|-|"
    "ucp configure --ssid ''||configure --security"
)
for case in "${cases[@]}"; do
    IFS='|' read -r words offered absent <<<"$case"
    eval "set -- $words"
    complete_words "$@"
    for word in $offered; do offers "$word" || fail "'$words': does not offer $word (offers: ${COMPREPLY[*]})"; done
    for word in $absent; do offers "$word" && fail "'$words': offers $word"; done
done

# Every option of ucp --help is offered for one command or another.
if ! help=$(unshare -rn "$UCP" --help 2>&1); then
    unshare -rn true 2>/dev/null || { echo "SKIP: cannot make a network namespace (unshare -rn)"; exit 77; }
    fail "ucp --help failed: $help"
else
    all=()
    for command in discover survey configure "wps pin"; do
        complete_words ucp $command -
        all+=("${COMPREPLY[@]}")
    done
    COMPREPLY=("${all[@]}")
    for option in $(grep -oE '(^|[^[:alnum:]-])--?[[:alpha:]][[:alnum:]-]*' <<<"$help" | sed -E 's/^[^-]*//' | sort -u); do
        offers "$option" || fail "ucp --help names $option, the completion never offers it"
    done
fi

[ "$failures" -eq 0 ] && echo "ok   ${#cases[@]} completion cases and every option of ucp --help"
[ "$failures" -eq 0 ]
