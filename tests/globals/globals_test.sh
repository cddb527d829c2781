#!/usr/bin/env bash
# The tree holds no mutable process-wide state but what docs/architecture.md names; and on a fixture
# the check reports exactly the lines marked "// found", and the listed entry that is not there.
set -euo pipefail
check=$1
source_root=$2

"$check" "$source_root"

fixture=$(dirname "$0")/fixture
if report=$("$check" "$fixture"); then
  echo "the fixture passed: $report"
  exit 1
fi
expected=$(cd "$fixture" && grep -rn '// found' src | cut -d: -f1,2 | sort)
reported=$(grep -o '^src/[^:]*:[0-9]*' <<<"$report" | sort)
if [ "$expected" != "$reported" ]; then
  echo "reported lines differ from the marked ones"
  diff <(echo "$expected") <(echo "$reported") || true
  echo "$report"
  exit 1
fi
grep -qF 'names src/part/sample.cpp `removedLong`, which is not there' <<<"$report" ||
  { echo "a stale entry is not reported: $report"; exit 1; }
