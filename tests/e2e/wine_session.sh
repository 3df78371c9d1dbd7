# The Wine environment the Windows programs run in, shared by the scripts and
# tests that run them (scripts/windows, scripts/screenshot, wine_e2e.sh,
# wine_installer.sh). Sourced.
#
#   wine_environment PREFIX [ARCH]
#                             exports WINEPREFIX (PREFIX made absolute),
#                             WINEARCH (win32 for ARCH i686, else win64),
#                             WINEDEBUG and WINEDLLOVERRIDES; sets
#                             $wine_program to Wine's loader of ARCH
#   wine_loader ARCH          prints Wine's loader of ARCH (x86_64 or i686)
#   wine_runs ARCH            true when this machine runs Wine's programs of
#                             ARCH; else says why on stderr (a kernel without
#                             32-bit support cannot start the 32-bit loader)
#   wine_make_prefix          makes the prefix unless it is there; fails when
#                             wineboot fails or takes over 3 minutes; Wine's
#                             server has ended when it returns
#   wine_end_server           ends Wine's server of the prefix and every
#                             process it keeps
#   wine_architecture EXE     prints the architecture a Windows program is
#                             made for: x86_64 or i686
#
# A 64-bit prefix runs 64-bit programs; the 32-bit program runs in a prefix
# of its own made for 32-bit Windows, as on a 32-bit Windows.

wine_program=""
wine_server=/usr/lib/wine/wineserver
[ -x "$wine_server" ] || wine_server=$(command -v wineserver || true)

wine_loader() {
  if [ "$1" = i686 ]; then
    [ -x /usr/lib/wine/wine ] && echo /usr/lib/wine/wine || command -v wine || echo /usr/lib/wine/wine
  else
    command -v wine64 || echo /usr/lib/wine/wine64
  fi
}

wine_environment() {
  WINEPREFIX=$(realpath -m "$1")
  WINEARCH=win64
  [ "${2:-x86_64}" != i686 ] || WINEARCH=win32
  wine_program=$(wine_loader "${2:-x86_64}")
  # No console chatter; no .NET or browser engine to offer; no sound device
  # to look for; no menu entries of the Linux desktop made from the Start
  # menu's links.
  WINEDEBUG=-all
  WINEDLLOVERRIDES="mscoree,mshtml,winemenubuilder.exe,winealsa.drv,winepulse.drv="
  export WINEPREFIX WINEARCH WINEDEBUG WINEDLLOVERRIDES
}

wine_runs() {
  local error
  error=$("$(wine_loader "$1")" --version 2>&1 >/dev/null) && return 0
  echo "${error:-the $1 loader of Wine ended with an error}" >&2
  return 1
}

wine_make_prefix() {
  [ ! -f "$WINEPREFIX/system.reg" ] || return 0
  timeout 180 "$wine_program" wineboot -i >/dev/null 2>&1 || return 1
  # The server wineboot started ends with its processes, so the next program
  # starts one of its own, on its own screen.
  timeout 60 "$wine_server" -w 2>/dev/null || true
}

wine_end_server() {
  [ -z "$wine_server" ] || "$wine_server" -k 2>/dev/null || true
}

# The machine field of the PE header: 0x8664 for x86-64, 0x14c for i386.
wine_architecture() {
  local header machine
  header=$(od -An -tu4 -j60 -N4 "$1" | tr -d ' ')
  machine=$(od -An -tu2 -j$((header + 4)) -N2 "$1" | tr -d ' ')
  case $machine in
    34404) echo x86_64 ;;
    332) echo i686 ;;
    *) echo "wine_architecture: $1 is no Windows program of x86-64 or i386 (machine $machine)" >&2; return 1 ;;
  esac
}
