// The program used as a screen reader's user uses it: a reading run through
// the model alone (the menu item's action, the picker's list selected, the
// buttons pressed), the shuffle's bar followed to its end, and the focus
// followed through the menu bar's menus.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "model_fixture.h"
#include "platform/access/accessible_model.h"
#include "platform/api.h"
#include "shell/main_window.h"
#include "shell/scenario_support.h"

using namespace platform;
using namespace shell_test;
using access::EventKind;
using access::Node;
using access::Role;

namespace {

// The first object below node with the role and, when given, the name.
Node find(const Node& node, Role role, const std::string& name = "")
{
    // Depth first: a child is tried before its own descendants, and its whole subtree before its
    // next sibling. The node passed in is not itself a candidate.
    for (const Node& child : access::children(node)) {
        if (access::role(child) == role && (name.empty() || access::name(child) == name)) return child;
        // An empty Node, with no window, means nothing was found, so only a result with a window
        // ends the search.
        if (const Node found = find(child, role, name); found.window) return found;
    }
    return {};
}

class ThroughTheModel : public ProgramScenario {
protected:
    ThroughTheModel()
    {
        write_deck("images", 70, 129);
        // The stream is a temporary, closed at the end of this statement, so the spread file is
        // complete before the program looks for it.
        std::ofstream("TWO.ZKS", std::ios::binary)
            << "version=2030\r\ntitle=Two\r\ncardmeaning0=Past*\r\ncardmeaning1=Future*\r\ncard0x=100\r\n"
               "card0y=100\r\ncard1x=300\r\ncard1y=100\r\nNumCards=2\r\n";
        access::set_listener([this](const access::Event& e) {
            heard.push_back(e);
            // A bar's value read as the event comes, as a bridge does.
            access::Value v;
            // Other events stay in heard alone; only a changed value that can be read also goes
            // into bar.
            if (e.kind != EventKind::ValueChanged || !access::value(e.node, v)) return;
            // The casts to int give entries such as "3 of 14", without decimals.
            bar.push_back(std::to_string(static_cast<int>(v.current)) + " of " +
                          std::to_string(static_cast<int>(v.maximum)));
        });
    }

    std::vector<access::Event> heard;
    std::vector<std::string> bar;
};

}  // namespace

TEST_F(ThroughTheModel, RunsAReadingAndFollowsTheShufflesBar)
{
    next([](Ui& ui) {
        // The search starts at the main window and reaches the item with no menu opened first.
        const Node run = find({main_window(ui)}, Role::MenuItem, "Run");
        EXPECT_TRUE(access::perform(run, 0));
    });
    // The picker comes up only as a result of the action above, so this step waits for the dialog
    // to exist before it looks for controls.
    h.when([](Ui& ui) { return ui.find_dialog(SPREAD_PICKER_DIALOG) != nullptr; }, [](Ui& ui) {
        const Node picker{ui.find_dialog(SPREAD_PICKER_DIALOG)};
        // Item 0 has to be the spread the constructor wrote: the caption checked at the end
        // carries its title, "Two".
        EXPECT_TRUE(access::select_item(find(picker, Role::List), 0));
        EXPECT_TRUE(access::perform(find(picker, Role::PushButton, "OK"), 0));
    });
    h.when([](Ui& ui) { return ui.find_dialog(SHUFFLE_DIALOG) != nullptr; }, [](Ui& ui) {
        EXPECT_TRUE(access::perform(find({ui.find_dialog(SHUFFLE_DIALOG)}, Role::PushButton, "OK"), 0));
    });
    next([this](Ui& ui) {
        std::vector<std::string> steps;
        // Builds "1 of 14" to "14 of 14". Comparing whole lists means that a step left out,
        // repeated or out of order fails.
        for (int step = 1; step <= 14; ++step) steps.push_back(std::to_string(step) + " of 14");
        EXPECT_EQ(bar, steps);
        EXPECT_EQ(access::name({main_window(ui)}), "Quorvale Zarkane V2.03 - Two");
    });
    EXPECT_EQ(run(), 1);
}

TEST_F(ThroughTheModel, FollowsTheFocusThroughTheMenus)
{
    // Declared outside the steps because one of them fills it by reference; it must live until
    // run() returns.
    std::vector<Node> focus;
    next([this](Ui& ui) {
        // Drops the events heard up to now, so the list compared later begins with the menu's
        // opening.
        heard.clear();
        ui.key('S', platform::testing::Alt);
    });
    next([](Ui& ui) { ui.key(VK_DOWN); });
    next([](Ui& ui) {
        // Indices count from 0: this is the second item of the second menu, reached by one Down
        // from item 0.
        const Node edit{main_window(ui), Node::Part::MenuItem, 1, 1};
        EXPECT_EQ(access::focus(), edit);
        EXPECT_TRUE(access::states(edit).showing && access::states(edit).focused);
        // The first Escape moves the focus from the item to its menu's title, the second back to
        // the main window. These are the last two entries of the expected list.
        ui.key(VK_ESCAPE);
        ui.key(VK_ESCAPE);
    });
    next([this, &focus](Ui& ui) {
        for (const access::Event& e : heard)
            if (e.kind == EventKind::FocusMoved) focus.push_back(e.node);
        const HWND main = main_window(ui);
        EXPECT_EQ(focus, (std::vector<Node>{{main, Node::Part::MenuItem, 1, 0},
                                            {main, Node::Part::MenuItem, 1, 1},
                                            {main, Node::Part::Menu, 1},
                                            {main}}));
        EXPECT_EQ(access::focus(), Node{main});
    });
    EXPECT_EQ(run(), 1);
}
