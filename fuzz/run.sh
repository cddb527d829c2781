#!/usr/bin/env bash
# Builds the fuzz targets in the sanitized build (build-asan: clang, ASan + UBSan) and runs each
# one in turn on its seed corpus for SECONDS (default 60), after replaying the saved findings in
# fuzz/regressions. Prints the executions per target; exits 1 when a target found something (its
# input is kept in build-asan/fuzz-findings). FUZZ_TARGETS="fuzz_ini fuzz_receive" runs only those.
#   fuzz/run.sh [SECONDS] [extra libFuzzer options]
set -euo pipefail
ROOT="$(cd "$(dirname "$0")/.." && pwd)"
SECONDS_EACH="${1:-60}"
shift || true
source "$ROOT/scripts/lib.sh"
install_missing_packages
use_sanitized_configuration

ALL_TARGETS=(fuzz_receive fuzz_sim_request fuzz_ini fuzz_text_rules fuzz_skin_picture fuzz_scenario)
read -r -a TARGETS <<<"${FUZZ_TARGETS:-${ALL_TARGETS[*]}}"

configure "${SANITIZE_ARGS[@]}"
timed "fuzz targets build" cmake --build "$BUILD_DIR" --parallel "$(nproc)" --target "${TARGETS[@]}"
fuzz_start=$SECONDS
trap 'echo "time: fuzzing $((SECONDS - fuzz_start)) s" >&2' EXIT

# Larger inputs for the receive path, so that a record list can be filled beyond its bound.
max_len_of() { [ "$1" = fuzz_receive ] && echo 32768 || echo 4096; }

# Allocation stacks two frames deep: ASan's stack collection on every allocation otherwise
# takes a third of the time. A finding's own stack stays whole; replay its input for the rest.
export ASAN_OPTIONS="${ASAN_OPTIONS:-malloc_context_size=2}"

found=0
FINDINGS="$BUILD_DIR/fuzz-findings"
mkdir -p "$FINDINGS"
for target in "${TARGETS[@]}"; do
  name="${target#fuzz_}"
  binary="$BUILD_DIR/bin/$target"
  regressions=("$ROOT/fuzz/regressions/$name"/*)
  if [ -e "${regressions[0]}" ]; then
    "$binary" -runs=1 "${regressions[@]}" >/dev/null 2>"$FINDINGS/$name-regressions.log" || {
      echo "$target: a saved finding fails again ($FINDINGS/$name-regressions.log)"
      found=1
      continue
    }
  fi
  work="$BUILD_DIR/fuzz-corpus/$name"
  mkdir -p "$work"
  log="$FINDINGS/$name.log"
  status=0
  QT_QPA_PLATFORM=offscreen "$binary" "$work" "$ROOT/fuzz/corpus/$name" -dict="$ROOT/fuzz/dict/$name.dict" \
    -max_total_time="$SECONDS_EACH" -max_len="$(max_len_of "$target")" -timeout=10 -print_final_stats=1 \
    -artifact_prefix="$FINDINGS/$name-" "$@" >"$log" 2>&1 || status=$?
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
  rate=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$log" | tail -1)
  if [ "$status" -ne 0 ]; then
    echo "$target: FINDING after ${runs:-?} executions, see $log"
    found=1
  else
    echo "$target: ${runs:-?} executions (${rate:-?}/s) in ${SECONDS_EACH}s, no finding"
  fi
done
exit "$found"
