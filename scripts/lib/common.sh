# Shared by the scripts: paths, the build, and a private Xvfb.
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
build=${BUILD_DIR:-$root/build}

# Configures the build folder and builds the targets named (every target when none is); the
# configuration's log stays in the build folder.
configure_and_build() {
  local targets=()
  [ $# -eq 0 ] || targets=(--target "$@")
  mkdir -p "$build"
  cmake -S "$root" -B "$build" -DCMAKE_TOOLCHAIN_FILE="$root/cmake/winelib-toolchain.cmake" >"$build/configure.log" 2>&1 \
    || { cat "$build/configure.log" >&2; return 1; }
  cmake --build "$build" -j"${BUILD_JOBS:-$(nproc)}" "${targets[@]}"
}

# Starts Xvfb at depth 24 on a free display and exports DISPLAY; stop_xvfb ends it.
xvfb_pid=""
start_xvfb() {
  local n
  for n in $(seq 90 199); do
    [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ] && continue
    Xvfb ":$n" -screen 0 1920x1200x24 -nolisten tcp >/dev/null 2>&1 &
    xvfb_pid=$!
    for _ in $(seq 1 100); do
      [ -e "/tmp/.X11-unix/X$n" ] && { export DISPLAY=":$n"; return 0; }
      kill -0 "$xvfb_pid" 2>/dev/null || break
      sleep 0.05
    done
    kill "$xvfb_pid" 2>/dev/null || true
    xvfb_pid=""
  done
  echo "no free display for Xvfb" >&2
  return 1
}
stop_xvfb() {
  [ -n "$xvfb_pid" ] || return 0
  kill "$xvfb_pid" 2>/dev/null || true
  wait "$xvfb_pid" 2>/dev/null || true
  xvfb_pid=""
}
