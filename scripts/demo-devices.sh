# Sourced by scripts/demo and scripts/demo-network (needs $here, the checkout's top folder).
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
    key="$(echo "${line%%=*}" | xargs)"
    value="$(echo "${line#*=}" | sed -e 's/^[[:space:]]*//' -e 's/[[:space:]]*$//')"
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

# contains <word> <words...>: whether the word is one of the words.
contains() {
  local word="$1" w
  shift
  for w in "$@"; do
    [ "$w" = "$word" ] && return 0
  done
  return 1
}
