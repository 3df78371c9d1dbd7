// The model's events told as ATK signals and state changes, which atk-bridge
// sends on as AT-SPI events: focus, windows, names, texts, states,
// selections, values and children.
#pragma once

#include <vector>

#include "platform/access/accessible_model.h"

namespace platform::backend::atk {

class EventTeller {
public:
    // What the bus may know when the bridge starts: the windows shown.
    EventTeller();
    // Tells the active window and the focus as if they had just come there,
    // so that a screen reader running already speaks where the user is.
    void tell_where_the_user_is();
    // Tells one event; objects nobody has asked for are told only of focus
    // and of windows coming and going. A value change comes with the value
    // as it was when raised (null: none).
    void tell(const access::Event& event, const access::Value* value);

private:
    void tell_window_shown(const access::Node& node);
    void tell_window_destroyed(const access::Node& node);
    void tell_focus(const access::Node& node);
    void tell_children(const access::Node& node);
    void tell_selection(const access::Node& node);
    // A window came, went or changed hands: what lay under a modal box is
    // usable again, or no more. Each object told is checked.
    void tell_every_state();

    std::vector<access::Node> m_top_levels;  // as told, in order
    access::Node m_focus;
};

}  // namespace platform::backend::atk
