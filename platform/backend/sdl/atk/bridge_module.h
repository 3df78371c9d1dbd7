// What the program and the bridge's loadable module share. GLib, ATK and
// atk-bridge are linked only into the module, which the program opens once
// the accessibility bus answers, so a start without a bus maps none of them.
// The module reaches the program's accessible model only through the table of
// calls handed to it here: it links no copy of the layer.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/access/accessible_model.h"

namespace platform::backend::atk {

// The bridge on the bus, driven from the display's waits (see AccessBridge).
class JoinedBridge {
public:
    virtual ~JoinedBridge() = default;
    virtual void answer(bool inputNext) = 0;
    virtual bool watch() = 0;
    virtual void stop_watching() = 0;
    virtual void take_requests() = 0;
};

// The accessible model's calls, as the program has them.
struct ModelCalls {
    decltype(&access::top_levels) top_levels;
    decltype(&access::exists) exists;
    decltype(&access::parent) parent;
    decltype(&access::children) children;
    decltype(&access::index_in_parent) index_in_parent;
    decltype(&access::focus) focus;
    decltype(&access::role) role;
    decltype(&access::name) name;
    decltype(&access::description) description;
    decltype(&access::states) states;
    decltype(&access::extents) extents;
    decltype(&access::labelled_by) labelled_by;
    decltype(&access::mnemonic) mnemonic;
    decltype(&access::shortcut) shortcut;
    decltype(&access::actions) actions;
    decltype(&access::perform) perform;
    decltype(&access::grab_focus) grab_focus;
    decltype(&access::text) text;
    decltype(&access::caret) caret;
    decltype(&access::selection) selection;
    decltype(&access::set_selection) set_selection;
    decltype(&access::set_text) set_text;
    decltype(&access::selected_items) selected_items;
    decltype(&access::select_item) select_item;
    decltype(&access::value) value;
    decltype(&access::set_listener) set_listener;
    std::size_t (*node_hash)(const access::Node& node);
};

struct JoinRequest {
    const ModelCalls* model = nullptr;
    std::function<void()> wake;  // ends the display's wait; called from other threads
    std::function<RECT(const RECT&)> to_desktop;
    std::string application_name;
};

// The one symbol the module exports, named by bridge_module_symbol: the
// layer's version it was built with (a module of another build is refused)
// and how it joins the bus. join gives null where the bus cannot be joined.
struct BridgeModule {
    const char* layer_version;
    std::unique_ptr<JoinedBridge> (*join)(JoinRequest request);
};
inline constexpr char bridge_module_symbol[] = "zq_access_bridge_module";

}  // namespace platform::backend::atk
