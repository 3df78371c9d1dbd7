// A template of a resource bundle by its id.
#pragma once

#include <vector>

#include "platform/resources.h"

namespace platform::portable {

// The first template with the id; null when there is none.
template <class Template>
const Template* find_template(const std::vector<Template>& templates, int id)
{
    for (const Template& t : templates)
        if (t.id == id) return &t;
    return nullptr;
}

// The window text a dialog is made with: its caption, or for a dialog
// without one the name the bundle gives it (never drawn).
inline const char* dialog_window_text(const ResourceBundle& bundle, const DialogTemplate& dialog)
{
    if (dialog.caption && *dialog.caption) return dialog.caption;
    const DialogNameTemplate* named = find_template(bundle.dialogNames, dialog.id);
    return named && named->name ? named->name : "";
}

}  // namespace platform::portable
