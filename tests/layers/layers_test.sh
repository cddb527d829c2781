#!/usr/bin/env bash
# The include order holds in the tree, and the check catches an upward or sideways include however
# it is spelled, and an include it cannot place.
set -euo pipefail
check=$1
source_root=$2

"$check" "$source_root"

fixture=$(mktemp -d)
trap 'rm -rf "$fixture"' EXIT
# A fixture tree of two files: <including file> with <include line> (after a Qt include), and the
# header <lying at> (src-relative; "-" for none).
lay_out() {
  rm -rf "$fixture/src" && mkdir -p "$fixture/src/$(dirname "$1")"
  printf '#include <QObject>\n%s\n' "$2" >"$fixture/src/$1"
  [ "$3" = - ] || { mkdir -p "$fixture/src/$(dirname "$3")" && : >"$fixture/src/$3"; }
}
expect_refused() { # <including file> <include line> <lying at> <words the report must name>
  lay_out "$1" "$2" "$3"
  if report=$("$check" "$fixture"); then
    echo "not refused: $1 with $2"
    exit 1
  fi
  grep -qF "$4" <<<"$report" || { echo "report for '$2' does not name '$4': $report"; exit 1; }
}
expect_allowed() { # <including file> <include line> <lying at>
  lay_out "$1" "$2" "$3"
  report=$("$check" "$fixture") || { echo "refused: $1 with $2: $report"; exit 1; }
}

# Upward and sideways, in every spelling the compiler accepts.
expect_refused settings/store.cpp '#include "pages/uframewelcome.h"' pages/uframewelcome.h \
  "settings includes pages/uframewelcome.h"
expect_refused skin/face.cpp '#include "protocol/uucp.h"' protocol/uucp.h "skin includes protocol/uucp.h"
expect_refused protocol/uucp.cpp '#include "protocol/dispatch/uformudp.h"' protocol/dispatch/uformudp.h \
  "protocol includes protocol/dispatch/uformudp.h"
expect_refused protocol/uucp.cpp '#include "dispatch/uformudp.h"' protocol/dispatch/uformudp.h \
  "protocol includes protocol/dispatch/uformudp.h"
expect_refused pages/page.cpp '#include "../shell/uformmain.h"' shell/uformmain.h "pages includes shell/uformmain.h"
expect_refused pages/page.cpp '#include <shell/uformmain.h>' shell/uformmain.h "pages includes shell/uformmain.h"
expect_refused pages/page.cpp '    #include "shell/uformmain.h"' shell/uformmain.h "pages includes shell/uformmain.h"
expect_refused pages/page.cpp '#  include "shell/uformmain.h"' shell/uformmain.h "pages includes shell/uformmain.h"
# A header only another folder's include path would find, and one that is nowhere.
expect_refused protocol/uucp.cpp '#include "scenario.h"' sim/scenario.h '"scenario.h", which is no file of the tree'
expect_refused protocol/uucp.cpp '#include "settings/gone.h"' - '"settings/gone.h", which is no file of the tree'
expect_refused newroom/a.cpp '#include "settings/inifile.h"' settings/inifile.h "folder 'newroom' has no level"

# Down the layers, beside the including file, and what the tree does not hold in angle brackets.
expect_allowed shell/ok.cpp '#include "pages/uframewelcome.h"' pages/uframewelcome.h
expect_allowed shell/ok.cpp '#include "formdialogs.h"' shell/formdialogs.h
expect_allowed sim/ok.cpp '#include "../protocol/uucp.h"' protocol/uucp.h
expect_allowed shell/ok.cpp '#include <QWidget>' -
expect_allowed shell/ok.cpp '#include "ok.moc"' -
echo "include order holds"
