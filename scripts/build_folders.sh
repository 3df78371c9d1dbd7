# The build folders the scripts share, sourced by them. A new folder is made
# with Ninja; an existing one keeps the generator it was made with.
#   configure_build DIR [CMAKE ARGS...]     RelWithDebInfo with the system compiler
#   configure_sanitizer_build DIR [...]     clang, AddressSanitizer, UndefinedBehaviorSanitizer
#                                           and the fuzz harnesses
#   configure_package_build DIR [...]       Release with Debian's flags (the programs' and the
#                                           accessibility module's), installed under /usr
#                                           with the programs in /usr/games, no tests
#   configure_windows_build DIR ARCH [...]  Release for Windows (ARCH x86_64 or i686), with
#                                           the mingw-w64 cross compilers

configure_build() {
  local dir=$1; shift
  local generator=()
  [ ! -f "$dir/CMakeCache.txt" ] && command -v ninja >/dev/null && generator=(-G Ninja)
  cmake -S "$(dirname "${BASH_SOURCE[0]}")/.." -B "$dir" ${generator[@]+"${generator[@]}"} \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
}

# Light optimisation and line tables only, the usual for sanitizers: a third
# of the compile time of -O2 -g, with stacks that still name every line. The
# program's code carries the fuzzer's coverage marks, so the tests and the
# fuzz harnesses share one build of it.
configure_sanitizer_build() {
  local flags="-O1 -gline-tables-only -DNDEBUG"
  configure_build "$1" -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
    -DCMAKE_C_FLAGS_RELWITHDEBINFO="$flags" -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="$flags" \
    -DQZ_SANITIZE=ON -DQZ_FUZZ=ON -DQZ_BENCH=OFF "${@:2}"
}

# Debian's hardening flags, all of them, as a package built by its own tools
# gets them; given on every configure, as CMake reads the environment's flags
# only into a new build folder.
configure_package_build() {
  local -x DEB_BUILD_MAINT_OPTIONS=hardening=+all
  local cppflags
  cppflags=$(dpkg-buildflags --get CPPFLAGS)
  configure_build "$1" -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_C_FLAGS="$(dpkg-buildflags --get CFLAGS) $cppflags" \
    -DCMAKE_CXX_FLAGS="$(dpkg-buildflags --get CXXFLAGS) $cppflags" \
    -DCMAKE_EXE_LINKER_FLAGS="$(dpkg-buildflags --get LDFLAGS)" \
    -DCMAKE_MODULE_LINKER_FLAGS="$(dpkg-buildflags --get LDFLAGS)" \
    -DCMAKE_INSTALL_PREFIX=/usr -DCMAKE_INSTALL_BINDIR=games -DQZ_TESTS=OFF -DQZ_BENCH=OFF "${@:2}"
}

# The toolchain files of cmake/toolchains/ name the mingw-w64 compilers of
# each architecture.
configure_windows_build() {
  local toolchains
  toolchains=$(cd "$(dirname "${BASH_SOURCE[0]}")/../cmake/toolchains" && pwd)
  configure_build "$1" -DCMAKE_TOOLCHAIN_FILE="$toolchains/$2-w64-mingw32.cmake" -DCMAKE_BUILD_TYPE=Release "${@:3}"
}
