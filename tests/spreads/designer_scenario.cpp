// The main window run for the designer's scenario tests.
#include "designer_scenario.h"

#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/api.h"
#include "resources/resources.h"
#include "shell/main_window.h"
#include "shell/scenario_support.h"
#include "shell/startup.h"
#include "spreads/layout_designer.h"
#include "spreads/spread_variables.h"

using namespace platform;

namespace spreads_test {

// The client rectangle's origin is added as a screen position. Nothing is clipped, so coordinates
// beyond the client area give a point beyond the window.
POINT client_to_screen(Ui& ui, int x, int y)
{
    const RECT client = ui.client_rect(main_window(ui));
    return {client.left + x, client.top + y};
}

// Only the corner is converted to the parent's coordinates; the size comes from the screen
// rectangle. A child left of or above its parent's client area therefore gets negative
// coordinates.
RECT child_rect(HWND child)
{
    RECT r;
    GetWindowRect(child, &r);
    POINT corner{r.left, r.top};
    ScreenToClient(GetParent(child), &corner);
    return {corner.x, corner.y, corner.x + (r.right - r.left), corner.y + (r.bottom - r.top)};
}

// Binary mode keeps each carriage return, so saved spreads can be compared byte for byte. An empty
// file gives an empty string, which stays distinct from "missing".
std::string file_bytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) return "missing";
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

Designer::Designer()
{
    // This value is static and outlives a fixture, so one left by an earlier test would delay the
    // first step of the next.
    s_last_action_ms = 0;
    std::filesystem::create_directory("images");
    shell_test::write_card_picture("images/1.bmp");
}

void Designer::next(std::function<void(Ui&)> step, std::string what)
{
    // Both conditions must hold: after an action that ended at 1200 ms, the next step runs at 1700
    // ms or later, and only while the main window waits.
    h.when([](Ui& ui) { return shell_test::main_window_waiting(ui) && ui.now_ms() >= s_last_action_ms + 500; },
           [step](Ui& ui) {
               step(ui);
               s_last_action_ms = ui.now_ms();
           },
           std::move(what));
}

void Designer::choose(int command)
{
    next([command](Ui& ui) { ui.choose_menu(main_window(ui), command); }, "menu " + std::to_string(command));
}

// Clearing first makes the text replace the old content instead of adding to it.
void Designer::type_into(Ui& ui, HWND dialog, int control, const std::string& text)
{
    // Typed characters go to the window that has the focus when they are typed.
    SetDlgItemTextA(dialog, control, "");
    SetFocus(GetDlgItem(dialog, control));
    ui.type(text);
}

void Designer::answer_box(const std::string& caption, int button, std::string* text)
{
    // This uses when, not next, because the main window is not waiting while a box is open. The
    // text pointer is written during run, so its target must live until run returns.
    h.when([caption](Ui& ui) { return ui.find_caption(caption) != nullptr; },
           [caption, button, text](Ui& ui) {
               const HWND box = ui.find_caption(caption);
               if (text) *text = ui.message_text(box);
               ui.click_control(box, button);
           },
           "the box \"" + caption + "\"");
}

void Designer::new_spread(const std::string& spreadTitle, const std::string& name, const std::string& count,
                          std::string* help)
{
    choose(CMD_NEW);
    h.when([](Ui& ui) { return ui.find_dialog(NEW_SPREAD_DIALOG) != nullptr; },
           [=](Ui& ui) {
               const HWND d = ui.find_dialog(NEW_SPREAD_DIALOG);
               type_into(ui, d, 101, spreadTitle);
               type_into(ui, d, 102, name);
               type_into(ui, d, 103, count);
               ui.click_control(d, IDOK);
           },
           "the new-spread dialog");
    answer_box("Important information about creating your spread...", IDOK, help);
}

void Designer::edit_first_spread()
{
    choose(CMD_EDIT);
    h.when([](Ui& ui) { return ui.find_dialog(SPREAD_PICKER_DIALOG) != nullptr; },
           [](Ui& ui) {
               const HWND picker = ui.find_dialog(SPREAD_PICKER_DIALOG);
               SendDlgItemMessageA(picker, 104, LB_SETCURSEL, 0, 0);
               ui.click_control(picker, IDOK);
           },
           "the spread picker");
    answer_box("Important information about creating your spread...", IDOK);
}

// The halves are whole numbers, so a dx of 5 moves 2 and then 3. Releasing in a separate step lets
// the main window deal with the moves first.
void Designer::drag(int x, int y, int dx, int dy)
{
    next([=](Ui& ui) {
        const POINT from = client_to_screen(ui, x, y);
        ui.mouse_down(from.x, from.y);
        ui.move_mouse(from.x + dx / 2, from.y + dy / 2);
        ui.move_mouse(from.x + dx, from.y + dy);
    });
    next([=](Ui& ui) {
        const POINT to = client_to_screen(ui, x + dx, y + dy);
        ui.mouse_up(to.x, to.y);
    });
}

// The queued steps act only inside WinMain, so Exit is queued last, after the steps of the test.
// With 0 no answer is queued; IDYES also needs the box that follows saving closed.
int Designer::run(int saveAnswer)
{
    choose(CMD_EXIT);
    if (saveAnswer != 0) answer_box("Save..", saveAnswer);
    if (saveAnswer == IDYES) answer_box("Done...", IDOK);
    return WinMain(make_instance(zarkane_resources()), nullptr, "", 1);
}

}  // namespace spreads_test
