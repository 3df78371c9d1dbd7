# Reads a Windows shell link (a .lnk file of the Start menu) as Windows
# starts it, for the installer's test. Sourced.
#
#   windows_link FILE   prints four lines: target=, workdir=, arguments= and
#                       icon=, each followed by its text in UTF-8; fails on a
#                       file that is no shell link
#
# The file: a 76-byte header (its flags at byte 20), the target's item list
# when flag 0x1 is set (a 16-bit size first), the link information when flag
# 0x2 is set (its 32-bit size first; the target's path at its offset 16, a
# zero-ended text of the ANSI code page, or at its offset 28, UTF-16, when the
# header is 36 bytes or more), then, each when its flag is set, the counted
# texts: name 0x4, relative path 0x8, working folder 0x10, arguments 0x20,
# icon 0x40, UTF-16 when flag 0x80 is set. Numbers are little-endian.

windows_link() {
  local -a byte
  read -r -a byte <<<"$(od -An -v -tu1 "$1" | tr '\n' ' ')"
  local size=${#byte[@]}
  u16() { echo $((byte[$1] | byte[$1 + 1] << 8)); }
  u32() { echo $((byte[$1] | byte[$1 + 1] << 8 | byte[$1 + 2] << 16 | byte[$1 + 3] << 24)); }
  # $3 bytes from offset $1 in code $2, as UTF-8.
  text() {
    local escaped
    [ "$3" -gt 0 ] || return 0
    printf -v escaped '\\x%02x' "${byte[@]:$1:$3}"
    # Wine counts a text's ending zero with it; Windows does not.
    printf '%b' "$escaped" | iconv -f "$2" -t UTF-8 | tr -d '\0'
  }
  # The length in bytes of the zero-ended text at $1 of $2-byte characters.
  ended() {
    local at=$1 width=$2 n=0
    while [ $((at + n + width)) -le "$size" ]; do
      [ "${byte[at + n]}" -eq 0 ] && { [ "$width" -eq 1 ] || [ "${byte[at + n + 1]}" -eq 0 ]; } && break
      n=$((n + width))
    done
    echo "$n"
  }
  [ "$size" -ge 76 ] && [ "$(u32 0)" -eq 76 ] || { echo "windows_link: $1 is no shell link" >&2; return 1; }
  local flags at target="" info header base field
  flags=$(u32 20)
  at=76
  ((flags & 1)) && at=$((at + 2 + $(u16 76)))
  if ((flags & 2)); then
    header=$(u32 $((at + 4)))
    if [ "$header" -ge 36 ] && [ "$(u32 $((at + 28)))" -ne 0 ]; then
      base=$((at + $(u32 $((at + 28)))))
      target=$(text "$base" UTF-16LE "$(ended "$base" 2)")
    elif (($(u32 $((at + 8))) & 1)); then
      base=$((at + $(u32 $((at + 16)))))
      target=$(text "$base" CP1252 "$(ended "$base" 1)")
    fi
    at=$((at + $(u32 "$at")))
  fi
  echo "target=$target"
  local width=1 code=CP1252 length value
  ((flags & 0x80)) && { width=2; code=UTF-16LE; }
  for field in 4:name 8:relative 16:workdir 32:arguments 64:icon; do
    value=""
    if ((flags & ${field%%:*})); then
      length=$(u16 "$at")
      value=$(text $((at + 2)) "$code" $((length * width)))
      at=$((at + 2 + length * width))
    fi
    case ${field#*:} in
      workdir | arguments | icon) echo "${field#*:}=$value" ;;
    esac
  done
}
