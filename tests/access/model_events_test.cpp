// The model's events, raised from the layer's own places: each case acts on
// the fixture's dialog and expects exactly the events a listener hears.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "model_fixture.h"

using namespace platform;
using namespace model_fixture;

namespace {

// One row of the table. expected is a function, not a list, because its nodes hold window handles
// that exist only once the fixture has made its dialog.
struct EventCase {
    const char* what;
    std::function<void(ModelTest&)> act;
    std::function<std::vector<Event>(ModelTest&)> expected;
};

std::ostream& operator<<(std::ostream& out, const EventCase& c) { return out << c.what; }

// The box in which the progress bar row describes its bar; it stays the same, so only the position
// changes between calls.
constexpr RECT Bar{10, 100, 110, 110};

// Rows that act twice check that setting a value it already has raises nothing. The expected lists
// are exact: one event too many, one missing or two swapped fails the row.
const EventCase event_cases[] = {
    {"the focus moves", [](ModelTest& t) { SetFocus(t.item(Keep)); },
     [](ModelTest& t) { return std::vector<Event>{{EventKind::FocusMoved, t.node(Keep)}}; }},
    {"a check box is checked, twice", [](ModelTest& t) {
         // The first call changes the box and raises Toggled; the second finds it checked already
         // and stays silent.
         CheckDlgButton(t.dialog, Keep, BST_CHECKED);
         CheckDlgButton(t.dialog, Keep, BST_CHECKED);
     },
     [](ModelTest& t) { return std::vector<Event>{{EventKind::Toggled, t.node(Keep)}}; }},
    {"a check box is clicked", [](ModelTest& t) { SendMessageA(t.item(Keep), BM_CLICK, 0, 0); },
     [](ModelTest& t) { return std::vector<Event>{{EventKind::Toggled, t.node(Keep)}}; }},
    {"a list line is selected, twice", [](ModelTest& t) {
         SendDlgItemMessageA(t.dialog, Spreads, LB_SETCURSEL, 1, 0);
         SendDlgItemMessageA(t.dialog, Spreads, LB_SETCURSEL, 1, 0);
     },
     [](ModelTest& t) { return std::vector<Event>{{EventKind::SelectionChanged, t.node(Spreads)}}; }},
    {"a list gains a line",
     [](ModelTest& t) {
         SendDlgItemMessageA(t.dialog, Spreads, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>("Past, Present & Future"));
     },
     [](ModelTest& t) { return std::vector<Event>{{EventKind::ChildrenChanged, t.node(Spreads)}}; }},
    {"a drawn progress bar appears, moves and stays", [](ModelTest& t) {
         // Three calls, two events: the first adds the bar as a child of the dialog, the step from
         // 3 to 4 changes its value, and the repeated 4 changes nothing.
         describe_drawn_progress(t.dialog, Bar, 3, 14);
         describe_drawn_progress(t.dialog, Bar, 4, 14);
         describe_drawn_progress(t.dialog, Bar, 4, 14);
     },
     [](ModelTest& t) {
         return std::vector<Event>{{EventKind::ChildrenChanged, {t.dialog}},
                                   {EventKind::ValueChanged, {t.dialog, Node::Part::Drawn, -1, 0}}};
     }},
    {"a label's text changes", [](ModelTest& t) { SetDlgItemTextA(t.dialog, -1, "Spread Title:"); },
     [](ModelTest& t) {
         // The group box also has the id -1. GetDlgItem returns the first match, and the label
         // comes first in the template.
         const Node label{GetDlgItem(t.dialog, -1)};
         return std::vector<Event>{{EventKind::TextChanged, label}, {EventKind::NameChanged, label}};
     }},
    {"an edit's text changes", [](ModelTest& t) { SetDlgItemTextA(t.dialog, Field, "Celtic"); },
     [](ModelTest& t) {
         // New text also moves the caret, so an edit raises a second event that a label does not;
         // a label raises NameChanged instead, as its text is its name.
         return std::vector<Event>{{EventKind::TextChanged, t.node(Field)}, {EventKind::CaretMoved, t.node(Field)}};
     }},
    {"the caption changes", [](ModelTest& t) { SetWindowTextA(t.dialog, "Renamed"); },
     [](ModelTest& t) { return std::vector<Event>{{EventKind::NameChanged, {t.dialog}}}; }},
    {"a button is enabled", [](ModelTest& t) { EnableWindow(t.item(Off), TRUE); },
     [](ModelTest& t) { return std::vector<Event>{{EventKind::StateChanged, t.node(Off)}}; }},
    {"a greyed menu item is enabled", [](ModelTest& t) {
         // The item is found here by its command id, while the expected node gives its place: menu
         // 0, item 2, with the separator counted.
         EnableMenuItem(GetMenu(t.dialog), GreyCommand, MF_BYCOMMAND | MF_ENABLED);
     },
     [](ModelTest& t) { return std::vector<Event>{{EventKind::StateChanged, t.menu_item(0, 2)}}; }},
    {"the window is hidden and shown again", [](ModelTest& t) {
         ShowWindow(t.dialog, SW_HIDE);
         ShowWindow(t.dialog, SW_SHOW);
     },
     [](ModelTest& t) {
         // The first two events come from hiding, the other three from showing. The focus returns
         // to the field, the dialog's first control that takes it.
         return std::vector<Event>{{EventKind::StateChanged, {t.dialog}}, {EventKind::WindowDeactivated, {t.dialog}},
                                   {EventKind::WindowShown, {t.dialog}},  {EventKind::WindowActivated, {t.dialog}},
                                   {EventKind::FocusMoved, t.node(Field)}};
     }},
    {"the window is destroyed", [](ModelTest& t) { DestroyWindow(t.dialog); },
     [](ModelTest& t) { return std::vector<Event>{{EventKind::WindowDestroyed, {t.dialog}}}; }},
};

// The fixture sets its listener last, after the dialog is built and its queue handled, so events
// starts empty and holds only what the row's act raises.
class ModelEvents : public ModelTest, public ::testing::WithParamInterface<EventCase> {};

}  // namespace

// There is no pump() here: the events must be raised during the call that makes the change, not
// later from the queue.
TEST_P(ModelEvents, AreRaisedOnceFromTheLayersOwnPlaces)
{
    // Worked out before acting, because node() looks controls up through the dialog, and a row may
    // destroy that dialog.
    const std::vector<Event> expected = GetParam().expected(*this);
    GetParam().act(*this);
    EXPECT_EQ(events, expected);
}

// Each row runs as its own test with its own dialog.
INSTANTIATE_TEST_SUITE_P(Cases, ModelEvents, ::testing::ValuesIn(event_cases));

// The same check raises Toggled in the table above, so an empty list here is due to the missing
// listener alone.
TEST_F(ModelTest, RaisesNothingOnceTheListenerIsGone)
{
    // A null listener ends the reports; listening() must then say so.
    access::set_listener(nullptr);
    EXPECT_FALSE(access::listening());
    CheckDlgButton(dialog, Keep, BST_CHECKED);
    EXPECT_TRUE(events.empty());
}
