#!/usr/bin/env bash
# scripts/demo-all on this build as a newcomer meets it, without a display and without a session
# bus: one line per program that registered it and opened, pictured and closed its dialog and saw
# its process end; nothing of the demo left running; nothing written to the user's own data. Then
# with one program that cannot start: it is named, the others still run, and the status says so.
#   DemoAllTest.sh <checkout> <build folder>
set -uo pipefail
here="$1"
build="$2"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
. "$here/scripts/demo-devices.sh"
mapfile -t programs < <(demo_programs)
failures=0
fail() {
  echo "FAILED: $*" >&2
  failures=$((failures + 1))
}

# Runs scripts/demo-all as a user without display, bus or data folders of their own settings, into
# <name>.out and <name>.err, on the build in <build folder> and the network <database> (a new one
# when empty); gives its status.
run_demo() {
  local name="$1" bin_build="$2" database="$3"
  mkdir -p "$tmp/$name/home"
  env -u DISPLAY -u WAYLAND_DISPLAY -u DBUS_SESSION_BUS_ADDRESS -u XDG_DATA_HOME -u XDG_CONFIG_HOME \
    -u XDG_RUNTIME_DIR -u QOR_REGISTRY_FILE -u QT_QPA_PLATFORM \
    HOME="$tmp/$name/home" QOR_BUILD_DIR="$bin_build" QOR_DEMO_DIR="$tmp/$name/demo" QOR_LNS_DATABASE="$database" \
    "$here/scripts/demo-all" >"$tmp/$name.out" 2>"$tmp/$name.err"
}

# Every process of a run carries its demo data folder in its environment: none may outlive it.
check_nothing_left() {
  local name="$1" left=()
  local f
  for f in /proc/[0-9]*/environ; do
    if grep -qaF "QOR_DEMO_DIR=$tmp/$name/demo" "$f" 2>/dev/null; then
      left+=("$(tr '\0' ' ' <"${f%/environ}/cmdline" 2>/dev/null)")
    fi
  done
  [ "${#left[@]}" -eq 0 ] || fail "$name: left running: ${left[*]}"
  # The user's own network database, services folder and registry stay untouched.
  local touched
  touched="$(cd "$tmp/$name/home" && find . -mindepth 1 -path ./.cache -prune -o -print)"
  [ -z "$touched" ] || fail "$name: wrote into the user's home: $touched"
}

show() {
  echo "--- $1: output"
  cat "$tmp/$1.out"
  echo "--- $1: errors"
  cat "$tmp/$1.err"
}

# The whole demo on the real build.
status=0
run_demo all "$build" "" || status=$?
show all
[ "$status" -eq 0 ] || fail "all: exit status $status"
for p in "${programs[@]}"; do
  read_device "$p"
  line="$(printf '%-8s registered, opened "%s / %s", pictured, closed, process ended' "$p" "$dev_device" "$dev_block")"
  grep -qxF "$line" "$tmp/all.out" || fail "all: no line \"$line\""
  ls "$tmp/all/demo/screens/$p"/*-frmMain-shown.png >/dev/null 2>&1 || fail "all: no picture of $p's dialog"
done
check_nothing_left all

# The first program replaced by one that ends at once; the rest of the build as it is, on the
# network of the run before.
broken="${programs[0]}"
read_device "$broken"
mkdir -p "$tmp/build/bin"
for f in "$build"/bin/*; do
  ln -s "$f" "$tmp/build/bin/"
done
rm "$tmp/build/bin/$dev_program"
printf '#!/bin/sh\nexit 3\n' >"$tmp/build/bin/$dev_program"
chmod +x "$tmp/build/bin/$dev_program"
status=0
run_demo broken "$tmp/build" "$tmp/all/demo/demo.qlns" || status=$?
show broken
[ "$status" -ne 0 ] || fail "broken: exit status 0 although $broken cannot start"
grep -q "^$broken .*FAILED: registering failed: " "$tmp/broken.out" || fail "broken: $broken is not named as failed"
grep -q "plug-ins failed: $broken " "$tmp/broken.err" || fail "broken: the summary does not name $broken"
for p in "${programs[@]:1}"; do
  grep -q "^$p .*process ended$" "$tmp/broken.out" || fail "broken: $p did not run to its end"
done
check_nothing_left broken

[ "$failures" -eq 0 ]
