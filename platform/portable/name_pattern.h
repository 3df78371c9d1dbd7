// File names matched against '*' / '?' patterns and ordered as listings show
// them, without regard to case: the same on every system the layer runs on.
#pragma once

#include <cctype>
#include <cstring>
#include <string>

namespace platform::portable {

inline char upper(char c) { return static_cast<char>(std::toupper(static_cast<unsigned char>(c))); }

inline std::string upper_cased(std::string text)
{
    for (char& c : text) c = upper(c);
    return text;
}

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
    const std::string ua = upper_cased(a);
    const std::string ub = upper_cased(b);
    return ua != ub ? ua < ub : std::strcmp(a, b) < 0;
}

}  // namespace platform::portable
