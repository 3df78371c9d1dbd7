# Debian packages for the scripts that install them, sourced by them
# (install-deps, windows, tests/e2e/package_e2e.sh).
#
#   missing_packages NAME...   prints each NAME not installed, one a line (a
#                              NAME:ARCH of a foreign architecture too)
#   can_be_root                true when this is root or sudo is there
#   apt_get ARGS...            apt-get ARGS as root (through sudo unless this
#                              is root), never asking questions
#   apt_install NAME...        installs NAME... quietly, after one update of
#                              the package lists per script
#   apt_add_architecture ARCH  lets dpkg install packages of ARCH (i386) too,
#                              unless it does already; the lists are then
#                              updated again before the next install

missing_packages() {
  # One query for all of them: install-deps runs before every scripts/run.
  local installed name
  installed=$(dpkg-query -W -f='${Package} ${db:Status-Abbrev}\n${Package}:${Architecture} ${db:Status-Abbrev}\n' \
    "$@" 2>/dev/null || true)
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

apt_add_architecture() {
  dpkg --print-foreign-architectures | grep -qx "$1" && return 0
  can_be_root || { echo "${0##*/}: run as root to add the $1 architecture" >&2; return 1; }
  local as_root=()
  [ "$(id -u)" -eq 0 ] || as_root=(sudo)
  ${as_root[@]+"${as_root[@]}"} dpkg --add-architecture "$1"
  apt_lists_updated=0
}
