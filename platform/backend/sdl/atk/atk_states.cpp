// The model's roles, states and places in ATK's terms.
#include "platform/backend/sdl/atk/atk_objects.h"

#include "platform/never_destroyed.h"

namespace platform::backend::atk {
namespace {

// A state's enum value is its place in the mask, so a state numbered 3 becomes 8. The one is 64
// bits wide before the shift because ATK has more states than a 32-bit mask holds.
constexpr std::uint64_t bit(AtkStateType state) { return std::uint64_t{1} << static_cast<unsigned>(state); }

// Shifting a 64-bit value by 64 or more is undefined, so a longer ATK list must stop the build
// here.
static_assert(ATK_STATE_LAST_DEFINED < 64, "every ATK state has a bit");

// The one mapping that set_desktop_mapping writes and on_desktop reads. Being local to the
// function, it is built at the first call, whichever of the two comes first.
std::function<RECT(const RECT&)>& desktop_mapping()
{
    static NeverDestroyed<std::function<RECT(const RECT&)>> mapping;
    return mapping.get();
}

}  // namespace

AtkRole atk_role(access::Role role)
{
    // There is no default label, so a compiler that warns about switches can point out a role
    // added to the model but not here. Such a role ends up as ATK_ROLE_UNKNOWN.
    switch (role) {
    case access::Role::Application: return ATK_ROLE_APPLICATION;
    case access::Role::Frame: return ATK_ROLE_FRAME;
    case access::Role::Dialog: return ATK_ROLE_DIALOG;
    case access::Role::Alert: return ATK_ROLE_ALERT;
    case access::Role::MenuBar: return ATK_ROLE_MENU_BAR;
    case access::Role::Menu: return ATK_ROLE_MENU;
    case access::Role::MenuItem: return ATK_ROLE_MENU_ITEM;
    case access::Role::Separator: return ATK_ROLE_SEPARATOR;
    case access::Role::PushButton: return ATK_ROLE_PUSH_BUTTON;
    case access::Role::CheckBox: return ATK_ROLE_CHECK_BOX;
    case access::Role::Grouping: return ATK_ROLE_GROUPING;
    case access::Role::Label: return ATK_ROLE_LABEL;
    case access::Role::Entry: return ATK_ROLE_ENTRY;
    case access::Role::List: return ATK_ROLE_LIST;
    case access::Role::ListItem: return ATK_ROLE_LIST_ITEM;
    case access::Role::ProgressBar: return ATK_ROLE_PROGRESS_BAR;
    case access::Role::Image: return ATK_ROLE_IMAGE;
    case access::Role::ColourWell: return ATK_ROLE_COLOR_CHOOSER;
    case access::Role::Panel: return ATK_ROLE_PANEL;
    }
    return ATK_ROLE_UNKNOWN;
}

std::uint64_t state_bits(const access::Node& node)
{
    // A node that is gone reports this one state and nothing else; its states and role are not
    // asked for.
    if (!access::exists(node)) return bit(ATK_STATE_DEFUNCT);
    const access::States s = access::states(node);
    const access::Role role = access::role(node);
    std::uint64_t bits = 0;
    const auto set = [&bits](bool on, AtkStateType state) {
        if (on) bits |= bit(state);
    };
    set(s.enabled, ATK_STATE_ENABLED);
    set(s.enabled, ATK_STATE_SENSITIVE);
    set(s.visible, ATK_STATE_VISIBLE);
    set(s.showing, ATK_STATE_SHOWING);
    set(s.focusable, ATK_STATE_FOCUSABLE);
    set(s.focused, ATK_STATE_FOCUSED);
    set(s.active, ATK_STATE_ACTIVE);
    set(s.modal, ATK_STATE_MODAL);
    set(s.checkable, ATK_STATE_CHECKABLE);
    set(s.checked, ATK_STATE_CHECKED);
    set(s.selectable, ATK_STATE_SELECTABLE);
    set(s.selected, ATK_STATE_SELECTED);
    set(s.editable, ATK_STATE_EDITABLE);
    set(s.read_only, ATK_STATE_READ_ONLY);
    set(s.default_button, ATK_STATE_DEFAULT);
    // An entry gets exactly one of the two line states; other roles get neither, whatever
    // multi_line says.
    if (role == access::Role::Entry) set(true, s.multi_line ? ATK_STATE_MULTI_LINE : ATK_STATE_SINGLE_LINE);
    // A list's lines are asked for one by one, never walked all at once.
    set(role == access::Role::List, ATK_STATE_MANAGES_DESCENDANTS);
    return bits;
}

// The set is newly made and the caller owns the reference. Bits at or above ATK_STATE_LAST_DEFINED
// are ignored.
AtkStateSet* state_set(std::uint64_t bits)
{
    AtkStateSet* set = atk_state_set_new();
    for (int state = 0; state < ATK_STATE_LAST_DEFINED; ++state) {
        if (bits & bit(static_cast<AtkStateType>(state))) atk_state_set_add_state(set, static_cast<AtkStateType>(state));
    }
    return set;
}

void set_desktop_mapping(std::function<RECT(const RECT&)> mapping) { desktop_mapping() = std::move(mapping); }

RECT on_desktop(const access::Node& node)
{
    const RECT r = access::extents(node);
    const auto& mapping = desktop_mapping();
    // An empty mapping, as before the first set_desktop_mapping, leaves the rectangle in the
    // model's own coordinates.
    return mapping ? mapping(r) : r;
}

}  // namespace platform::backend::atk
