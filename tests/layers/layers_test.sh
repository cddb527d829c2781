#!/usr/bin/env bash
# The include order holds in the tree, and the check catches an upward or sideways include.
set -euo pipefail
check=$1
source_root=$2

"$check" "$source_root"

fixture=$(mktemp -d)
trap 'rm -rf "$fixture"' EXIT
expect_refused() { # <including file> <include> <words the report must name>
  rm -rf "$fixture/src" && mkdir -p "$fixture/src/$(dirname "$1")"
  printf '#include <QObject>\n#include "%s"\n' "$2" >"$fixture/src/$1"
  if report=$("$check" "$fixture"); then
    echo "not refused: $1 including $2"; exit 1
  fi
  grep -qF "$3" <<<"$report" || { echo "report does not name '$3': $report"; exit 1; }
}
expect_refused settings/store.cpp pages/uframewelcome.h "settings includes pages/uframewelcome.h"
expect_refused skin/face.cpp protocol/uucp.h "skin includes protocol/uucp.h"
expect_refused protocol/uucp.cpp protocol/dispatch/uformudp.h "protocol includes protocol/dispatch/uformudp.h"
expect_refused newroom/a.cpp settings/inifile.h "folder 'newroom' has no level"

rm -rf "$fixture/src" && mkdir -p "$fixture/src/shell"
printf '#include "pages/uframewelcome.h"\n#include "shell/formdialogs.h"\n' >"$fixture/src/shell/ok.cpp"
"$check" "$fixture"
echo "include order holds"
