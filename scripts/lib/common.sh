# Shared by the scripts: paths, the build, and a private Xvfb.
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
build=${BUILD_DIR:-$root/build}

# The Windows program's build folder, beside the winelib build's own.
windows_build=$build/windows

# Configures the build folder and builds the targets named (every target when none is); the
# configuration's log stays in the build folder. configure_options go to the configuration.
configure_options=()
configure_and_build() {
  configure_folder_and_build "$build" winelib-toolchain.cmake "${configure_options[@]}" -- "$@"
}

# The same for the Windows program (a PE): its libraries' folder, then the targets. Its tests run under
# the winelib build's wine-run, in the winelib build's test run.
configure_and_build_windows() {
  local libs=$1
  shift
  configure_folder_and_build "$windows_build" mingw-toolchain.cmake -DWINDOWS_LIBS="$libs" \
    -DWINE_RUN="$build/wine-run" -- "$@"
}

# configure_folder_and_build FOLDER TOOLCHAIN [OPTION...] -- [TARGET...]
configure_folder_and_build() {
  local folder=$1 toolchain=$2 options=() targets=()
  shift 2
  while [ $# -gt 0 ] && [ "$1" != -- ]; do
    options+=("$1")
    shift
  done
  shift
  [ $# -eq 0 ] || targets=(--target "$@")
  mkdir -p "$folder"
  cmake -S "$root" -B "$folder" -DCMAKE_TOOLCHAIN_FILE="$root/cmake/$toolchain" "${options[@]}" \
    >"$folder/configure.log" 2>&1 || { cat "$folder/configure.log" >&2; return 1; }
  cmake --build "$folder" -j"${BUILD_JOBS:-$(nproc)}" "${targets[@]}"
}

# The Windows libraries' folder, from scripts/windows-libs (which builds them into a cache outside the
# clone when it lacks them, with its progress on stderr).
windows_libs() {
  "$root/scripts/windows-libs" | tail -n 1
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
