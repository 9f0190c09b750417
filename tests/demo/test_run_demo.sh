#!/usr/bin/env bash
# scripts/run --demo on a small batch against this build: it finishes every image, leaves the screenshots
# and the images in its output folder, prints that folder and leaves no program or host running; and it
# stops with the program's own message, non-zero, when the program refuses the batch.
#   test_run_demo.sh <source folder> <build folder> [windows]
# With "windows" the program is the Windows build's, and its finished images must be those of the
# winelib program's run (this test without it, run before).
set -uo pipefail
root=$1
build=$2
program=${3:-winelib}
winelib_work="$build/tests/demo/run"
work="$build/tests/demo/run-$program"
[ "$program" = windows ] || work=$winelib_work
failures=0

check() {
  local what=$1
  shift
  if "$@"; then
    echo "ok: $what"
  else
    echo "FAILED: $what"
    failures=$((failures + 1))
  fi
}
no_host_left() { ! "$build/wine-run" "$build/hostsim/dppctl.exe.so" ping </dev/null >/dev/null 2>&1; }
size_of() { identify -format '%w %h\n' "$1" 2>/dev/null; }
larger_than_host_output() {
  local w h
  read -r w h < <(size_of "$1") || return 1
  # The host writes 800 x 600; the default finishing adds a frame and a canvas around it.
  [ "$w" -gt 800 ] && [ "$h" -gt 600 ]
}
is_png() { [ "$(identify -format '%m' "$1" 2>/dev/null)" = PNG ]; }

run_demo() {
  local output=$1
  RUN_PREBUILT=1 BUILD_DIR="$build" RUN_PROGRAM="$program" RUN_SAMPLES=2 RUN_OUTPUT="$output" RUN_TIMEOUT=90 \
    "$root/scripts/run" --demo >"$output.stdout" 2>"$output.stderr"
}

# The finishing settings as on a new machine.
"$build/wine-run" reg delete 'HKCU\Software\Ostrawind' /f </dev/null >/dev/null 2>&1
rm -rf "$work"
mkdir -p "$work"

# A whole batch.
output="$work/batch"
run_demo "$output"
status=$?
cat "$output.stdout" "$output.stderr"
check "the demo run exits 0" [ "$status" -eq 0 ]
check "its last line is the output folder" [ "$(tail -n 1 "$output.stdout")" = "$output" ]
for image in IMG_0001.JPG IMG_0002.JPG; do
  check "$image is finished" larger_than_host_output "$output/$image"
  [ "$program" = winelib ] || check "$image is the winelib program's" cmp "$output/$image" "$winelib_work/batch/$image"
done
for shot in 1-buttons-over-host-dialog.png 2-task-list.png 3-finished-image.png; do
  check "screenshot $shot" is_png "$output/$shot"
done
check "no simulated host is left running" no_host_left

# An output file of the same name exists: the program refuses, and the run says why.
output="$work/refused"
mkdir -p "$output"
cp "$work/batch/IMG_0001.JPG" "$output/IMG_0001.JPG"
run_demo "$output"
status=$?
cat "$output.stdout" "$output.stderr"
check "a refused batch exits non-zero" [ "$status" -ne 0 ]
check "with the program's message" grep -q "a file with the same name exists already" "$output.stderr"
check "and no simulated host is left running" no_host_left

[ "$failures" -eq 0 ]
