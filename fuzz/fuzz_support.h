// Harness support: a working folder of the harness's own, whole files as
// bytes, and a failure that stops the run with the input kept.
#pragma once

#include <stdlib.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

namespace fuzz {

// Each harness process works in a fresh folder of its own, made inside the
// folder it was started in.
inline void enter_fresh_folder()
{
    char name[] = "zq-fuzz-XXXXXX";
    if (!mkdtemp(name) || chdir(name) != 0) {
        std::perror("zq-fuzz: working folder");
        std::abort();
    }
}

inline std::string read_bytes(const char* path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void write_bytes(const char* path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// A difference from the model: the input that shows it is kept by the fuzzer.
#define FUZZ_CHECK(condition, what)                                                      \
    do {                                                                                 \
        if (!(condition)) {                                                              \
            std::fprintf(stderr, "zq-fuzz: %s:%d: %s\n", __FILE__, __LINE__, what);      \
            std::abort();                                                                \
        }                                                                                \
    } while (0)

// A slice of the input's bytes, chosen by two numbers, with zero bytes
// removed: a C text that the fuzzer can steer towards labels it has seen.
inline std::string slice(const std::string& bytes, std::size_t from, std::size_t length)
{
    if (bytes.empty()) return {};
    from %= bytes.size();
    std::string part = bytes.substr(from, length);
    std::string text;
    for (char c : part)
        if (c != '\0') text += c;
    return text;
}

}  // namespace fuzz
