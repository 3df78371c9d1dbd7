# The Wine environment the Windows program runs in, shared by the scripts and
# tests that run it (scripts/windows, scripts/screenshot, wine_e2e.sh). Sourced.
#
#   wine_environment PREFIX   exports WINEPREFIX (ZQ_WINEPREFIX when set, else
#                             PREFIX; made absolute), WINEDEBUG and
#                             WINEDLLOVERRIDES; sets $wine_program (wine64) and
#                             $wine_server (its wineserver, empty if none)
#   wine_make_prefix          makes the prefix unless it is there; fails when
#                             wineboot fails or takes over 3 minutes
#   wine_end_server           ends Wine's server of the prefix and every
#                             process it keeps

wine_program=$(command -v wine64 || echo /usr/lib/wine/wine64)
wine_server=$(dirname "$wine_program")/wineserver
[ -x "$wine_server" ] || wine_server=$(command -v wineserver || true)

wine_environment() {
  WINEPREFIX=$(realpath -m "${ZQ_WINEPREFIX:-$1}")
  # No console chatter; no .NET or browser engine to offer; no sound device
  # to look for.
  WINEDEBUG=-all
  WINEDLLOVERRIDES="mscoree,mshtml,winealsa.drv,winepulse.drv="
  export WINEPREFIX WINEDEBUG WINEDLLOVERRIDES
}

wine_make_prefix() {
  [ -f "$WINEPREFIX/system.reg" ] || timeout 180 "$wine_program" wineboot -i >/dev/null 2>&1
}

wine_end_server() {
  [ -z "$wine_server" ] || "$wine_server" -k 2>/dev/null || true
}
