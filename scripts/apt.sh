# Debian packages for the scripts that install them, sourced by them
# (install-deps, windows, tests/e2e/package_e2e.sh).
#
#   missing_packages NAME...   prints each NAME not installed, one a line
#   can_be_root                true when this is root or sudo is there
#   apt_get ARGS...            apt-get ARGS as root (through sudo unless this
#                              is root), never asking questions
#   apt_install NAME...        installs NAME... quietly, after one update of
#                              the package lists per script

missing_packages() {
  # One query for all of them: install-deps runs before every scripts/run.
  local installed name
  installed=$(dpkg-query -W -f='${Package} ${db:Status-Abbrev}\n' "$@" 2>/dev/null || true)
  for name in "$@"; do
    [[ $'\n'$installed$'\n' == *$'\n'"$name ii "* ]] || echo "$name"
  done
}

can_be_root() {
  [ "$(id -u)" -eq 0 ] || command -v sudo >/dev/null
}

apt_get() {
  local as_root=()
  [ "$(id -u)" -eq 0 ] || as_root=(sudo)
  ${as_root[@]+"${as_root[@]}"} env DEBIAN_FRONTEND=noninteractive apt-get "$@"
}

apt_lists_updated=0
apt_install() {
  can_be_root || { echo "${0##*/}: run as root to install: $*" >&2; return 1; }
  if [ $apt_lists_updated -eq 0 ]; then
    apt_get update -qq
    apt_lists_updated=1
  fi
  apt_get install -y -qq --no-install-recommends "$@" >/dev/null
}
