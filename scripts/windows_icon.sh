# The program's icon as a Windows icon file, for the installer, the Start
# menu entries and the list of installed programs; sourced by scripts/windows.
#
#   windows_icon OUT PNG...   writes OUT, an icon file holding each PNG (the
#                             deck maker's drawings of the icon, square, 256
#                             pixels at most) at its own size, as Windows
#                             reads them since Vista
#
# The file is a directory of the pictures, six bytes and then sixteen a
# picture, all numbers little-endian, followed by the PNG files as they are.

# Writes the number $2 in $1 bytes, least significant first.
windows_icon_number() {
  local bytes=$1 value=$2 i
  for ((i = 0; i < bytes; i++)); do
    printf "\\x$(printf %02x $(((value >> (8 * i)) & 255)))"
  done
}

windows_icon() {
  local out=$1 png width size offset
  shift
  offset=$((6 + 16 * $#))
  {
    windows_icon_number 2 0
    windows_icon_number 2 1
    windows_icon_number 2 $#
    for png in "$@"; do
      # The width, from the PNG's header; 256 is written as 0.
      width=$(od -An -tu4 --endian=big -j16 -N4 "$png" | tr -d ' ')
      [ "$width" -ge 1 ] && [ "$width" -le 256 ] || { echo "windows_icon: $png is $width pixels wide" >&2; return 1; }
      size=$(stat -c %s "$png")
      windows_icon_number 1 $((width % 256))
      windows_icon_number 1 $((width % 256))
      windows_icon_number 2 0
      windows_icon_number 2 1
      windows_icon_number 2 32
      windows_icon_number 4 "$size"
      windows_icon_number 4 "$offset"
      offset=$((offset + size))
    done
    cat "$@"
  } >"$out"
}
