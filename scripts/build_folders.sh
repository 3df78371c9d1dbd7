# The build folders the scripts share, sourced by them. A new folder is made
# with Ninja; an existing one keeps the generator it was made with.
#   configure_build DIR [CMAKE ARGS...]     RelWithDebInfo with the system compiler
#   configure_sanitizer_build DIR [...]     clang, AddressSanitizer, UndefinedBehaviorSanitizer
#                                           and the fuzz harnesses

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
