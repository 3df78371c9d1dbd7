// The contract of the low-level file calls, written once as plain functions:
// the gtest suite runs them over our own layer, the Wine checks over the
// Win32 one.
#pragma once

#include <string>
#include <vector>

namespace file_contract {

// What a check found wrong, one line a failure; empty when the contract held.
using Failures = std::vector<std::string>;

struct Check {
    const char* name;  // letters only, a test name
    Failures (*run)();
};

// Every check, each to run in an empty working folder of its own.
const std::vector<Check>& checks();

// A file's bytes written and read past the calls under test.
void write_bytes(const std::string& path, const std::string& bytes);
std::string read_bytes(const std::string& path);

}  // namespace file_contract
