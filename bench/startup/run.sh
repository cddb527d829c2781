#!/usr/bin/env bash
# Start-up of `Setup --demo` against a bare window of the same size that paints one picture:
# exec to first painted frame, exec to quit and the peak RSS at the first frame, offscreen and
# under Xvfb, runs of the two programs alternating; then the longest event-loop stall during a
# scripted login; then whole path-2 runs (Welcome to link up, HomeNet of the demo's home scenario)
# for their peak RSS and longest stall. Nothing is sent on any network: the demo's adapter lives
# in the process.
#   run.sh SETUP_BENCH [RUNS [PATH2_RUNS]]   (setup-bench: Setup with the measurement hooks;
#   barewindow is looked for beside it, or in $BARE_WINDOW)
# RUNS 0 or PATH2_RUNS 0 leaves that part out; a path-2 run takes about 50 s. With RAW_LOG=FILE
# every program's own report lines are appended to FILE. SCALE=2 (or 1.5, ...) runs every program
# at that QT_SCALE_FACTOR, on a screen large enough for the window. LANGUAGE=de (fr, es, ja; en for
# English with the same files) runs Setup with --language and the installed files of that language
# (Setup.ini, licences, picture set, translations) beside the scratch copy.
set -uo pipefail

SETUP=${1:?usage: run.sh SETUP_BENCH [RUNS [PATH2_RUNS]]}
RUNS=${2:-10}
PATH2_RUNS=${3:-3}

# In a network namespace of its own, so that nothing here can reach the host's interfaces.
if [ -z "${STARTUP_BENCH_NETNS:-}" ]; then
    export STARTUP_BENCH_NETNS=1
    unshare --net true 2>/dev/null || exec unshare --user --map-root-user --net bash "$0" "$@"
    exec unshare --net bash "$0" "$@"
fi
BARE=${BARE_WINDOW:-$(dirname "$SETUP")/barewindow}
[ -x "$BARE" ] || { echo "no barewindow at $BARE (build the target barewindow)" >&2; exit 2; }
export LC_ALL=C # EPOCHREALTIME and printf with a decimal point
SCALE=${SCALE:-1}
export QT_SCALE_FACTOR=$SCALE
SCREEN=1024x768x24
[ "$SCALE" = 1 ] || SCREEN=1920x1200x24

WORK=$(mktemp -d)
XVFB_PID=
cleanup() {
    stop_xvfb
    rm -rf "$WORK"
}
trap cleanup EXIT
trap 'exit 1' INT TERM

# A scratch copy: no Setup.ini and no Setup.Log beside it, its lock in a folder of its own, and
# no credential store in reach (a user without one; the factory password is used).
mkdir -p "$WORK/run" "$WORK/home"
chmod 700 "$WORK/run"
cp "$SETUP" "$WORK/Setup"
cp "$(dirname "$SETUP")/skin.rcc" "$WORK/" # the pictures lie beside the program
LANGUAGE_ARGS=()
if [ -n "${LANGUAGE:-}" ]; then
    built=$(dirname "$SETUP")
    files=("$built/Setup.ini" "$built"/License*.txt)
    [ "$LANGUAGE" = en ] || files+=("$built/skin_$LANGUAGE.rcc" "$built/setup_$LANGUAGE.qm")
    cp "${files[@]}" "$WORK/" ||
        { echo "the $LANGUAGE files are not beside $SETUP (build skin_languages and wizard_files)" >&2; exit 2; }
    LANGUAGE_ARGS=(--language "$LANGUAGE")
fi
export XDG_RUNTIME_DIR="$WORK/run" HOME="$WORK/home" DBUS_SESSION_BUS_ADDRESS="unix:path=$WORK/no-bus"

# A fresh Xvfb as $DISPLAY (the previous one ended), or failure. No screen saver: the runs last
# longer than its 10 minutes.
start_xvfb() {
    stop_xvfb
    : >"$WORK/display"
    Xvfb -displayfd 3 -screen 0 "$SCREEN" -s 0 -dpms -nolisten tcp 3>"$WORK/display" >"$WORK/xvfb.log" 2>&1 &
    XVFB_PID=$!
    for _ in $(seq 100); do grep -q '[0-9]' "$WORK/display" 2>/dev/null && break; sleep 0.1; done
    grep -q '[0-9]' "$WORK/display" || return 1
    DISPLAY=":$(tr -dc 0-9 <"$WORK/display")"
    export DISPLAY
}
stop_xvfb() {
    [ -n "$XVFB_PID" ] && kill "$XVFB_PID" 2>/dev/null && wait "$XVFB_PID" 2>/dev/null
    XVFB_PID=
}

PLATFORMS=(offscreen)
if ! command -v Xvfb >/dev/null 2>&1; then
    echo "no Xvfb; offscreen only" >&2
elif start_xvfb; then
    PLATFORMS+=(xcb)
else
    echo "Xvfb did not start; offscreen only" >&2
fi

# One run: PLATFORM PROGRAM [ARGS...]; prints "first-frame-ms exec-to-quit-ms peak-rss-kb
# login-ms longest-gap-ms gap-end-ms cpu-ms-at-first-frame path2-ms path2-peak-rss-kb
# path2-longest-gap-ms path2-gap-end-ms path2-gap-step" (the login and path-2 ones only for such
# a run) or fails. The exec time is taken in the child right before its exec, and handed over.
one_run() {
    local platform=$1
    shift
    local out
    # shellcheck disable=SC2016 # expanded by the child shell, right before its exec
    out=$(QT_QPA_PLATFORM=$platform SETUP_BENCH_FIRST_FRAME=1 SETUP_BENCH_QUIT=1 timeout "${RUN_LIMIT:-60}" \
        bash -c 't=$EPOCHREALTIME; echo "exec $t" >&2; SETUP_BENCH_T0=$t exec "$0" "$@"' "$@" 2>&1 >/dev/null)
    local status=$? end=$EPOCHREALTIME
    [ -n "${RAW_LOG:-}" ] && printf '%s\n' "$* on $platform" "$out" >>"$RAW_LOG"
    [ "$status" -eq 0 ] || { echo "$* on $platform: exit $status: $out" >&2; return 1; }
    awk -v end="$end" '
        $1 == "exec" { t0 = $2 }
        $1 == "first-frame" { first = $2; rss = $4; cpu = $6 }
        $1 == "login" { login = $2; gap = $5; gap_end = $8 }
        $1 == "path2" { path2 = $2; path2_rss = $4; path2_gap = $6; path2_gap_end = $8; path2_step = $10 }
        END {
            if (first == "") exit 1
            printf "%.2f %.2f %d %.2f %.2f %.2f %.2f %.2f %d %.2f %.2f %s\n", first, (end - t0) * 1e3, rss, login,
                gap, gap_end, cpu, path2, path2_rss, path2_gap, path2_gap_end, path2_step == "" ? "-" : path2_step
        }' <<<"$out"
}

median() { sort -n | awk '{ v[NR] = $1 } END { if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
column_of() { awk -v c="$1" '{ print $c }' "$2"; }

[ "$RUNS" -gt 0 ] && for platform in "${PLATFORMS[@]}"; do
    for _ in $(seq "$RUNS"); do
        # Alternating, so that a busy moment of the shared machine hits both alike.
        one_run "$platform" "$WORK/Setup" --demo "${LANGUAGE_ARGS[@]}" >>"$WORK/setup-$platform" || exit 1
        one_run "$platform" "$BARE" >>"$WORK/bare-$platform" || exit 1
        one_run "$platform" env SETUP_BENCH_LOGIN=1 "$WORK/Setup" --demo "${LANGUAGE_ARGS[@]}" >>"$WORK/login-$platform" || exit 1
    done
done

start_up_report() {
    printf '%s runs each, medians, scale %s\n' "$RUNS" "$SCALE"
    printf '%-10s %-8s %15s %13s %13s %14s\n' platform program "first frame ms" "CPU by then" "exec-quit ms" "peak RSS MiB"
    for platform in "${PLATFORMS[@]}"; do
        for program in setup bare; do
            file="$WORK/$program-$platform"
            printf '%-10s %-8s %15s %13s %13s %14.1f\n' "$platform" "$program" "$(column_of 1 "$file" | median)" \
                "$(column_of 7 "$file" | median)" "$(column_of 2 "$file" | median)" \
                "$(column_of 3 "$file" | median | awk '{ print $1 / 1024 }')"
        done
    done
    echo
    for platform in "${PLATFORMS[@]}"; do
        setup_first=$(column_of 1 "$WORK/setup-$platform" | median)
        bare_first=$(column_of 1 "$WORK/bare-$platform" | median)
        setup_cpu=$(column_of 7 "$WORK/setup-$platform" | median)
        bare_cpu=$(column_of 7 "$WORK/bare-$platform" | median)
        setup_rss=$(column_of 3 "$WORK/setup-$platform" | median)
        bare_rss=$(column_of 3 "$WORK/bare-$platform" | median)
        awk -v p="$platform" -v s="$setup_first" -v b="$bare_first" -v sc="$setup_cpu" -v bc="$bare_cpu" \
            -v sr="$setup_rss" -v br="$bare_rss" 'BEGIN {
            ratio = s / b; extra = (sr - br) / 1024
            printf "%-10s first frame Setup/bare %.2fx (target <= 1.3x: %s; CPU %.2fx); RSS Setup - bare %.1f MiB (target <= 25 MiB: %s)\n",
                p, ratio, ratio <= 1.3 ? "met" : "MISSED", sc / bc, extra, extra <= 25 ? "met" : "MISSED" }'
    done
    for platform in "${PLATFORMS[@]}"; do
        file="$WORK/login-$platform"
        gap_median=$(column_of 5 "$file" | median)
        worst=$(awk '{ print $5, $6 }' "$file" | sort -n | tail -n 1)
        awk -v p="$platform" -v m="$gap_median" -v w="$worst" -v l="$(column_of 4 "$file" | median)" 'BEGIN {
            split(w, x, " ")
            printf "%-10s login %.0f ms; longest 10 ms timer gap: median %.1f ms, worst %.1f ms ending %.0f ms after Next (target <= 50 ms: %s)\n",
                p, l, m, x[1], x[2], x[1] <= 50 ? "met" : "MISSED" }'
    done
}
[ "$RUNS" -gt 0 ] && start_up_report

[ "$PATH2_RUNS" -gt 0 ] || exit 0
[ "$RUNS" -gt 0 ] && echo
printf 'path 2 (Welcome to link up), %s runs each, medians, scale %s\n' "$PATH2_RUNS" "$SCALE"
for platform in "${PLATFORMS[@]}"; do
    file="$WORK/path2-$platform"
    for _ in $(seq "$PATH2_RUNS"); do
        # After a path-2 run on an Xvfb up for some minutes, the next window got no paint event
        # (seen twice, not explained); each pair gets a server of its own.
        if [ "$platform" = xcb ]; then start_xvfb || exit 1; fi
        RUN_LIMIT=180 one_run "$platform" env SETUP_BENCH_PATH2=1 "$WORK/Setup" --demo "${LANGUAGE_ARGS[@]}" >>"$file" || exit 1
        one_run "$platform" "$BARE" >>"$WORK/path2-bare-$platform" || exit 1
    done
    worst=$(awk '{ print $10, $11, $12 }' "$file" | sort -n | tail -n 1)
    awk -v p="$platform" -v ms="$(column_of 8 "$file" | median)" -v rss="$(column_of 9 "$file" | median)" \
        -v bare="$(column_of 3 "$WORK/path2-bare-$platform" | median)" -v m="$(column_of 10 "$file" | median)" \
        -v w="$worst" 'BEGIN {
        split(w, x, " "); extra = (rss - bare) / 1024
        printf "%-10s run %.1f s; peak RSS %.1f MiB, bare window %.1f MiB: + %.1f MiB (target <= bare + 40 MiB: %s)\n",
            p, ms / 1e3, rss / 1024, bare / 1024, extra, extra <= 40 ? "met" : "MISSED"
        printf "%-10s longest 10 ms timer gap: median %.1f ms, worst %.1f ms at %.1f s in step %s (target: no stall over 50 ms: %s)\n",
            p, m, x[1], x[2] / 1e3, x[3], x[1] <= 50 ? "met" : "MISSED" }'
done
