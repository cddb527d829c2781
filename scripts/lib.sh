# Shared by scripts/run and scripts/test: install what is missing, configure, build.
set -euo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD_DIR="${BUILD_DIR:-$ROOT/build}"

# What building and running the programs needs ...
RUN_PACKAGES=(
  g++ cmake ninja-build pkg-config
  qt6-base-dev qt6-qpa-plugins libqt6network6 libxcb-shape0-dev
  libjpeg62-turbo-dev libfmt-dev qtkeychain-qt6-dev fonts-dejavu-core qt6-wayland
  fonts-ipafont-gothic qt6-translations-l10n qt6-l10n-tools
  gnome-keyring dbus libsecret-1-0 xdg-utils
)
# ... and what the tests, benches, fuzzing and packaging add.
TEST_PACKAGES=(
  libqt6test6 libgtest-dev libgmock-dev libbenchmark-dev
  iproute2 jq xvfb xdotool imagemagick weston xcompmgr qt6-gtk-platformtheme openbox
  dpkg-dev file desktop-file-utils appstream lintian man-db fonts-noto-cjk
  clang libclang-rt-14-dev python3
)

# install_missing_packages [--run-only]
install_missing_packages() {
  local wanted=("${RUN_PACKAGES[@]}")
  [ "${1:-}" = --run-only ] || wanted+=("${TEST_PACKAGES[@]}")
  local missing=()
  local pkg
  for pkg in "${wanted[@]}"; do
    dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed' || missing+=("$pkg")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing: ${missing[*]}" >&2
  local sudo=()
  [ "$(id -u)" -eq 0 ] || sudo=(sudo)
  # sudo drops the environment: the setting goes through env, after sudo.
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -q >&2
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}" >&2
}

# The sanitized build: ASan + UBSan under clang, one folder for the unit suite (scripts/test
# --sanitize) and the fuzz targets (fuzz/run.sh), so that both use the same objects.
SANITIZE_ARGS=()
use_sanitized_configuration() {
  BUILD_DIR="$ROOT/build-asan"
  SANITIZE_ARGS=(-DSANITIZE=ON -DFUZZ=ON -DCMAKE_CXX_COMPILER=clang++)
}
# ... and every sanitizer report fatal for the unit suite.
use_sanitized_build() {
  use_sanitized_configuration
  export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}"
  export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
  export LSAN_OPTIONS="${LSAN_OPTIONS:-suppressions=$ROOT/scripts/lsan.supp}"
}

# scripts/run builds the programs alone, without warnings as errors, in a folder of its own, so that
# it and scripts/test never rebuild each other's objects.
use_run_configuration() {
  BUILD_DIR="$ROOT/build-run"
}

# timed LABEL COMMAND...: runs the command, then prints how long it took ("time: LABEL 93 s") on
# stderr, so that every run of CI shows where its time went. A failure stops the script as before.
timed() {
  local label=$1 start=$SECONDS
  shift
  "$@"
  echo "time: $label $((SECONDS - start)) s" >&2
}

# ccache when it is installed (never required): a second build folder or a fresh clone of the same
# sources then compiles nothing twice.
compiler_launcher_args() {
  command -v ccache >/dev/null && echo "-DCMAKE_CXX_COMPILER_LAUNCHER=ccache" || true
}

configure() {
  # shellcheck disable=SC2046 # empty or one word
  cmake -S "$ROOT" -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE="${BUILD_TYPE:-RelWithDebInfo}" \
    $(compiler_launcher_args) "$@" >/dev/null
}

configure_and_build() {
  configure "$@"
  cmake --build "$BUILD_DIR" --parallel "$(nproc)"
}
