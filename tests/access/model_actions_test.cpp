// Actions performed through the model: each is queued as the input it
// stands for, and the dialog hears of it through its own loop; what cannot
// be used now does nothing.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "model_fixture.h"

using namespace platform;
using namespace model_fixture;

namespace {

// One row of the table. The members take the fixture as an argument because the table is built
// before any dialog exists. done is what act must return, and heard is the exact list of commands
// once the queue is handled.
struct ActionCase {
    const char* what;
    std::function<bool(ModelTest&)> act;
    bool done;
    std::vector<Command> heard;
    std::function<bool(ModelTest&)> then;  // the state afterwards
};

// GoogleTest prints a failing case through this operator; without it the case would appear as raw
// bytes.
std::ostream& operator<<(std::ostream& out, const ActionCase& c) { return out << c.what; }

// For rows whose commands already tell the whole result.
bool nothing_else(ModelTest&) { return true; }

const ActionCase action_cases[] = {
    {"a button's click", [](ModelTest& t) { return access::perform(t.node(IDOK), 0); }, true, {{IDOK, BN_CLICKED}},
     nothing_else},
    {"a check box's toggle", [](ModelTest& t) { return access::perform(t.node(Keep), 0); }, true,
     {{Keep, BN_CLICKED}}, [](ModelTest& t) { return access::states(t.node(Keep)).checked; }},
    {"a list's line chosen", [](ModelTest& t) { return access::select_item(t.node(Spreads), 1); }, true,
     {{Spreads, LBN_SELCHANGE}},
     [](ModelTest& t) { return access::selected_items(t.node(Spreads)) == std::vector<int>{1}; }},
    {"a line past the list's end", [](ModelTest& t) { return access::select_item(t.node(Spreads), 2); }, false, {},
     [](ModelTest& t) { return access::selected_items(t.node(Spreads)).empty(); }},
    {"a menu item's activation", [](ModelTest& t) { return access::perform(t.menu_item(0, 0), 0); }, true,
     {{OpenCommand, 0}}, nothing_else},
    {"a greyed menu item", [](ModelTest& t) { return access::perform(t.menu_item(0, 2), 0); }, false, {},
     nothing_else},
    {"a disabled button", [](ModelTest& t) { return access::perform(t.node(Off), 0); }, false, {}, nothing_else},
    {"a button under a modal box", [](ModelTest& t) {
         // A modal box disables its owner, not the owner's buttons, so the refusal has to come
         // from the window above the button.
         EnableWindow(t.dialog, FALSE);
         return access::perform(t.node(IDOK), 0);
     },
     false, {}, nothing_else},
    {"an action a button does not offer", [](ModelTest& t) { return access::perform(t.node(IDOK), 1); }, false, {},
     nothing_else},
    {"the focus taken", [](ModelTest& t) { return access::grab_focus(t.node(Keep)); }, true, {{Field, EN_KILLFOCUS}},
     [](ModelTest& t) { return GetFocus() == t.item(Keep) && access::focus() == t.node(Keep); }},
    {"a field's characters selected", [](ModelTest& t) { return access::set_selection(t.node(Field), 1, 3); },
     true, {}, [](ModelTest& t) {
         // Characters 1 to 3 of "Three" are "hr", and the caret stands at the end, 3. Starting
         // from 0 makes a call that fills in nothing fail the check.
         int start = 0;
         int end = 0;
         access::selection(t.node(Field), start, end);
         return start == 1 && end == 3 && access::caret(t.node(Field)) == 3;
     }},
    {"a field's text set", [](ModelTest& t) { return access::set_text(t.node(Field), "Celtic Cross \xC3\xA9"); }, true,
     {{Field, EN_UPDATE}, {Field, EN_CHANGE}},
     [](ModelTest& t) { return access::text(t.node(Field)) == "Celtic Cross \xC3\xA9"; }},
};

class ModelActions : public ModelTest, public ::testing::WithParamInterface<ActionCase> {};

}  // namespace

// GoogleTest builds a new fixture for each case, so no row sees the focus, checks or selection
// left by another.
TEST_P(ModelActions, ReachTheDialogThroughItsQueue)
{
    const ActionCase& c = GetParam();
    EXPECT_EQ(c.act(*this), c.done);
    // Actions only queue their input; before this call the dialog has received no command from
    // them.
    pump();
    EXPECT_EQ(commands(), c.heard);
    EXPECT_TRUE(c.then(*this));
}

// Turns each row into a test of its own, so a new row needs no other change.
INSTANTIATE_TEST_SUITE_P(Cases, ModelActions, ::testing::ValuesIn(action_cases));
