// Every module variable of the program back to its value at start-up, so that
// a scenario test runs the program as a new process would. Each module lists
// its variables beside their definitions:
//
//   int SpreadChanged = 0;
//   char title[52] = "";
//   namespace { const StartValues start_values(SpreadChanged, title); }
//
// The values are taken when the program starts, so they are the definitions'
// own initialisers.
#pragma once

#include <cstring>
#include <functional>
#include <type_traits>
#include <utility>
#include <vector>

// Runs every module's reset, in the order the modules registered them.
void reset_module_variables();

// Registers one more step of reset_module_variables().
void on_module_reset(std::function<void()> reset);

// The same, as a definition beside the variables: for a variable whose start
// is not a copy of its first bytes (a list, a picture to let go of).
class ModuleReset {
public:
    explicit ModuleReset(std::function<void()> reset) { on_module_reset(std::move(reset)); }
};

// Remembers the variables' values at its construction, right after their
// definitions, and puts them back at every reset_module_variables().
class StartValues {
public:
    template <class... Variable>
    explicit StartValues(Variable&... variables)
    {
        (remember(variables), ...);
    }

private:
    template <class Variable>
    static void remember(Variable& variable)
    {
        static_assert(std::is_trivially_copyable_v<Variable>, "a start value is kept as bytes");
        std::vector<unsigned char> start(sizeof variable);
        std::memcpy(start.data(), &variable, sizeof variable);
        on_module_reset([&variable, start] { std::memcpy(&variable, start.data(), start.size()); });
    }
};
