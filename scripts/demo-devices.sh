# Sourced by scripts/demo, scripts/demo-all and scripts/demo-network (needs $here, the checkout's
# top folder).
#
# The demo devices come from the program folders: every plugins/Release/<Program> that holds a
# demo/device.conf takes part, so that a new program folder that supplies one (beside its XIF file
# and its string table) is in the demo network and can be chosen with scripts/demo <Program>.
# The file's keys are described in plugins/framework/testsupport/DeviceDescription.h.

# The programs that supply a demo device, one a line, in name order.
demo_programs() {
  local f
  for f in "$here"/plugins/Release/*/demo/device.conf; do
    [ -e "$f" ] && basename "$(dirname "$(dirname "$f")")"
  done
  return 0
}

# read_device <Program>: reads that program's description into dev_program, dev_class, dev_xif,
# dev_template, dev_subsystem, dev_device, dev_block, dev_pictures and dev_cps (an array of
# "name=raw value"). Says what is wrong and fails on a missing file, a line without "=", an unknown
# key or a missing key.
read_device() {
  local file="$here/plugins/Release/$1/demo/device.conf" line key value n=0
  dev_program='' dev_class='' dev_xif='' dev_template='' dev_subsystem='' dev_device='' dev_block='' dev_pictures=''
  dev_cps=()
  if [ ! -r "$file" ]; then
    echo "$file: there is no such file" >&2
    return 1
  fi
  while IFS= read -r line || [ -n "$line" ]; do
    n=$((n + 1))
    line="${line%$'\r'}"
    [[ "$line" =~ ^[[:space:]]*(#|$) ]] && continue
    if [[ "$line" != *=* ]]; then
      echo "$file:$n: not key=value" >&2
      return 1
    fi
    trim "${line%%=*}"
    key="$REPLY"
    trim "${line#*=}"
    value="$REPLY"
    case "$key" in
      program) dev_program="$value" ;;
      class) dev_class="$value" ;;
      xif) dev_xif="$value" ;;
      template) dev_template="$value" ;;
      subsystem) dev_subsystem="$value" ;;
      device) dev_device="$value" ;;
      block) dev_block="$value" ;;
      pictures) dev_pictures="$value" ;;
      cp.?*) dev_cps+=("${key#cp.}=$value") ;;
      bench.?*) ;; # read by the cross-process benchmark alone
      *) echo "$file:$n: unknown key \"$key\"" >&2; return 1 ;;
    esac
  done <"$file"
  for key in program class xif template subsystem device block; do
    value="dev_$key"
    if [ -z "${!value}" ]; then
      echo "$file: \"$key\" is missing" >&2
      return 1
    fi
  done
}

# trim <text>: the text without blanks at either end, in REPLY. (No subshell: the descriptions are
# read many times, and a process per line makes that slow on a busy machine.)
trim() {
  REPLY="${1#"${1%%[![:space:]]*}"}"
  REPLY="${REPLY%"${REPLY##*[![:space:]]}"}"
}

# contains <word> <words...>: whether the word is one of the words.
contains() {
  local word="$1" w
  shift
  for w in "$@"; do
    [ "$w" = "$word" ] && return 0
  done
  return 1
}

# Notes that a newcomer can pass over: Qt's offscreen windows cannot be raised or hinted, Qt's
# default for a missing runtime folder, and the session bus daemon's own start (a descriptor limit
# it may not raise, the services it starts on demand). Everything else is shown.
noise='^This plugin does not support |^QStandardPaths: XDG_RUNTIME_DIR|^dbus-daemon\[[0-9]+\]: \[session [^]]*\] (org\.freedesktop\.DBus\.Error\.AccessDenied: Failed to set fd limit|Activating service name=|Successfully activated service)'
without_noise() { grep --line-buffered -Ev "$noise" || true; }

# demo_environment <data folder>: what the demo's programs run with. Qt wants a private runtime
# folder (without one it warns on every start); without a display the windows are offscreen; the
# demo's buses look for services in a folder of the demo's own, not in the user's, where a program
# started by hand from another build leaves its file.
demo_environment() {
  if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
    export XDG_RUNTIME_DIR="$1/runtime"
    mkdir -p "$XDG_RUNTIME_DIR"
    chmod 700 "$XDG_RUNTIME_DIR"
  fi
  if [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
    export QT_QPA_PLATFORM=offscreen
  fi
  export XDG_DATA_HOME="$1/share"
  mkdir -p "$XDG_DATA_HOME/dbus-1/services"
}
