// The ATK interfaces the node objects offer, each filled in its own file.
#pragma once

#include "platform/backend/sdl/atk/atk_objects.h"

namespace platform::backend::atk {

void init_component(AtkComponentIface* iface);  // every object: place, focus, hit test
void init_action(AtkActionIface* iface);        // every object: the model's actions
void init_text(AtkTextIface* iface);            // labels and entries
void init_editable_text(AtkEditableTextIface* iface);  // entries
void init_selection(AtkSelectionIface* iface);  // lists and colour wells
void init_value(AtkValueIface* iface);          // the progress bar

}  // namespace platform::backend::atk
