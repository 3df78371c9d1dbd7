// A template of a resource bundle by its id.
#pragma once

#include <vector>

namespace platform::portable {

// The first template with the id; null when there is none.
template <class Template>
const Template* find_template(const std::vector<Template>& templates, int id)
{
    for (const Template& t : templates)
        if (t.id == id) return &t;
    return nullptr;
}

}  // namespace platform::portable
