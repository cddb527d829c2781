# shellcheck shell=bash
# Sourced by the whole-program checks.

# Polls a command every 0.1 s for up to N seconds.
wait_for() {
    local seconds=$1 tries=0
    shift
    until "$@"; do
        tries=$((tries + 1))
        [ "$tries" -le $((seconds * 10)) ] || return 1
        sleep 0.1
    done
}
