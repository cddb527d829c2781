#!/usr/bin/env bash
# Every option (and, for ucp, every command) that a program's --help names appears in its man page.
#   man_options_test.sh PROGRAM MANPAGE
# The program runs in a network namespace of its own. Exit 0 passed, 1 failed, 77 skipped.
set -uo pipefail
PROGRAM=${1:?program}
PAGE=${2:?man page}

if ! help=$(unshare -rn "$PROGRAM" --help 2>&1); then
    unshare -rn true 2>/dev/null || { echo "SKIP: cannot make a network namespace (unshare -rn)"; exit 77; }
    echo "FAIL: $PROGRAM --help failed: $help"
    exit 1
fi

# What the reader sees: roff's \- is a hyphen, \fB...\fR only changes the font.
page_text=$(sed -e 's/\\-/-/g' -e 's/\\f[BIRP]//g' -e 's/\\(em/--/g' "$PAGE")

options=$(grep -oE '(^|[^[:alnum:]-])--?[[:alpha:]][[:alnum:]-]*' <<<"$help" | sed -E 's/^[^-]*//' | sort -u)
# The words indented under "Commands:", up to the next blank line.
commands=$(awk '/^Commands:/ {on = 1; next} on && /^$/ {on = 0} on && /^  [a-z]/ {print $1}' <<<"$help" | sort -u)

[ -n "$options" ] || { echo "FAIL: no options found in $PROGRAM --help"; exit 1; }
missing=()
for word in $options $commands; do
    grep -qE -- "(^|[^[:alnum:]-])${word}([^[:alnum:]-]|\$)" <<<"$page_text" || missing+=("$word")
done
if [ ${#missing[@]} -gt 0 ]; then
    echo "FAIL: $(basename "$PAGE") does not mention: ${missing[*]}"
    exit 1
fi
echo "ok   $(basename "$PAGE") names all of:" $options $commands
