# The steps of scripts/run: samples, the simulated host's batch, the program, and what a user of the
# demo does and sees. Needs common.sh ($root, $build) and the built program, host and demo_user.

wine_run() { "$build/wine-run" "$@" </dev/null; }
dppctl() { wine_run "$build/hostsim/dppctl.exe.so" "$@"; }
demo_user() { wine_run "$build/tests/demo/demo_user.exe.so" "$@"; }

# Stops the run: one line that says which step failed and why.
fail() {
  echo "run: $*" >&2
  exit 1
}

# The Windows path of a Unix path, through the prefix's drive Z: (the whole Unix file system).
windows_path() {
  local path
  path=$(realpath -m "$1")
  printf 'Z:%s' "${path//\//\\}"
}

# Camera-sized JPEG stand-ins for raw files, each with its own EXIF capture date; reused when present.
# Their paths go into the array samples.
make_samples() {
  local folder=$1 count=$2 i name file
  local font=/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf
  local colours=('#2d5f8b-#e8b86d' '#3b7d4f-#f2e6c2' '#7a3b5e-#f6c9a8' '#35495e-#9fd3c7')
  mkdir -p "$folder"
  samples=()
  for ((i = 1; i <= count; i++)); do
    name=$(printf 'IMG_%04d' "$i")
    file="$folder/$name.JPG"
    if [ ! -s "$file" ]; then
      convert -size 5472x3648 "gradient:${colours[(i - 1) % ${#colours[@]}]}" -font "$font" -fill white \
        -pointsize 360 -gravity center -annotate 0 "$name" -quality 85 "JPG:$file.part" \
        || fail "cannot generate the sample $file"
      exiv2 -M"set Exif.Image.Model Ascii Sample stand-in" \
        -M"set Exif.Photo.DateTimeOriginal Ascii $(sample_date "$i")" "$file.part" \
        || fail "cannot write the capture date into $file"
      mv "$file.part" "$file"
    fi
    samples+=("$file")
  done
}

# Capture date of sample i: one day apart.
sample_date() { printf '2026:06:%02d 10:%02d:00' "$1" "$((1 + 7 * $1 % 50))"; }

# A scenario for the simulated host: its batch dialog lists the samples and writes JPEG into the folder
# (a Windows path); each written image carries its sample's capture date.
write_scenario() {
  local scenario=$1 folder=$2
  shift 2
  local sources="" i=0 sample
  for sample in "$@"; do
    sources+="${sources:+|}$(windows_path "$sample")"
  done
  {
    echo "[batch]"
    echo "sources=\"$sources\""
    echo "folder=\"$folder\""
    echo "format=0"
    for sample in "$@"; do
      i=$((i + 1))
      echo "date.$i=$(sample_date "$i")"
    done
  } >"$scenario"
}

# Waits until the task-list window lists every file and each row reads "OK". While the window is on
# screen, each look is also a screenshot; the last one is kept as $2. Fails when the program ends, shows
# a message box, or the time runs out.
wait_for_all_ok() {
  local expected=$1 shot=$2 program_pid=$3 seconds=$4
  local frame="$shot.frame.png" state message rows ok shown=-1 start=$SECONDS
  rm -f "$shot"
  while :; do
    kill -0 "$program_pid" 2>/dev/null || fail "the program ended while the batch was running"
    if message=$(demo_user message "$program_name"); then
      fail "the program says: $message"
    fi
    state=$(demo_user tasklist "$tasklist_title" 2>/dev/null) || state=""
    rows=$(grep -c '^row ' <<<"$state" || true)
    ok=$(grep -c $'\tOK$' <<<"$state" || true)
    if grep -q '^visible 1' <<<"$state" && import -window root "$frame" 2>/dev/null; then
      # shellcheck disable=SC2046
      crop "$frame" "$shot" $(sed -n 's/^rect //p' <<<"$state")
    fi
    if [ "$ok" -ne "$shown" ] && [ "$rows" -gt 0 ]; then
      echo "run: $ok of $rows files finished"
      shown=$ok
    fi
    [ "$rows" -eq "$expected" ] && [ "$ok" -eq "$expected" ] && break
    ((SECONDS - start < seconds)) \
      || fail "after ${seconds} s only $ok of $expected rows of \"$tasklist_title\" read OK:"$'\n'"$state"
    sleep 0.3
  done
  rm -f "$frame"
}

# Crops a screenshot to a window's rectangle (x y w h).
crop() {
  local from=$1 to=$2 x=$3 y=$4 w=$5 h=$6
  convert "$from" -crop "${w}x${h}+${x}+${y}" +repage "$to"
}

# A screenshot of an image as ImageMagick's viewer shows it in the top-left corner of the display.
show_image() {
  local image=$1 shot=$2 fit='1600x1000>' viewer w h
  read -r w h < <(convert "$image" -resize "$fit" -format '%w %h\n' info:) || fail "cannot read $image"
  display -title "$(basename "$image")" -geometry +0+0 -resize "$fit" "$image" &
  viewer=$!
  # The viewer has no way to say it has painted; it takes well under a second.
  sleep 1.5
  kill -0 "$viewer" 2>/dev/null || fail "ImageMagick's viewer could not show $image"
  import -window root "$shot.screen.png" || fail "cannot take a screenshot of $DISPLAY"
  kill "$viewer" 2>/dev/null || true
  wait "$viewer" 2>/dev/null || true
  crop "$shot.screen.png" "$shot" 0 0 "$w" "$h"
  rm -f "$shot.screen.png"
}
