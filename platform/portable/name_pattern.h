// File names matched against '*' / '?' patterns and ordered as listings show
// them, without regard to case: the same on every system the layer runs on.
#pragma once

#include <cstring>

namespace platform::portable {

// The letters a to z in capitals, as the C library's toupper gives them in the
// C locale the layer runs in (a listing's sort calls this for every letter).
inline char upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

// '*' matches any run of characters, '?' exactly one; a pattern that ends in
// ".*" also matches a name without any dot ("*.*" lists every file).
inline bool name_matches(const char* pattern, const char* name)
{
    if (*pattern == '\0') return *name == '\0';
    if (*pattern == '*') {
        for (const char* rest = name;; ++rest) {
            if (name_matches(pattern + 1, rest)) return true;
            if (*rest == '\0') return false;
        }
    }
    if (std::strcmp(pattern, ".*") == 0 && *name == '\0') return true;
    if (*name == '\0') return false;
    if (*pattern != '?' && upper(*pattern) != upper(*name)) return false;
    return name_matches(pattern + 1, name + 1);
}

// Listing order: by upper-cased name, names equal but for case by their bytes.
inline bool listed_before(const char* a, const char* b)
{
    std::size_t i = 0;
    while (a[i] != '\0' && upper(a[i]) == upper(b[i])) ++i;
    const unsigned char ua = static_cast<unsigned char>(upper(a[i]));
    const unsigned char ub = static_cast<unsigned char>(upper(b[i]));
    return ua != ub ? ua < ub : std::strcmp(a, b) < 0;
}

}  // namespace platform::portable
