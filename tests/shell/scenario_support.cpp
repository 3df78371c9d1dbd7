// The program's scenario tests' shared pictures, queries and fixture.
#include "scenario_support.h"

#include <filesystem>
#include <fstream>
#include <iterator>

#include "bmp_file.h"
#include "platform/api.h"
#include "resources/resources.h"
#include "runner/dialog_runner.h"
#include "shell/main_window.h"
#include "shell/startup.h"

using namespace platform;

namespace shell_test {

void write_card_picture(const std::string& path)
{
    test_bmp::write_bmp(path, test_bmp::solid_bmp(2, 2, RGB(0x80, 0x80, 0x80)));
}

void write_deck(const std::string& folder, int width, int height)
{
    const std::string bytes = test_bmp::bmp_bytes(test_bmp::solid_bmp(width, height, RGB(0x40, 0x40, 0x40)));
    for (int card = 1; card <= 78; ++card) test_bmp::write_file(folder + "/" + std::to_string(card) + ".bmp", bytes);
}

bool main_window_waiting(Ui& ui)
{
    const HWND window = ui.find_dialog(MAIN_WINDOW_DIALOG);
    return window != nullptr && FirstRun == 0 && hWnd_sim_dialog == window;
}

POINT client_to_screen(Ui& ui, int x, int y)
{
    const RECT client = ui.client_rect(main_window(ui));
    return {client.left + x, client.top + y};
}

RECT child_rect(HWND child)
{
    RECT r;
    GetWindowRect(child, &r);
    POINT corner{r.left, r.top};
    ScreenToClient(GetParent(child), &corner);
    return {corner.x, corner.y, corner.x + (r.right - r.left), corner.y + (r.bottom - r.top)};
}

std::string file_bytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) return "missing";
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

ProgramScenario::ProgramScenario()
{
    std::filesystem::create_directory("images");
    write_card_picture("images/1.bmp");
}

void ProgramScenario::next(std::function<void(Ui&)> step, std::string what, Where where)
{
    h.when([this](Ui& ui) { return main_window_waiting(ui) && ui.now_ms() >= m_last_action_ms + 500; },
           [this, step](Ui& ui) {
               step(ui);
               m_last_action_ms = ui.now_ms();
           },
           std::move(what), where);
}

void ProgramScenario::choose(int command, Where where)
{
    next([command](Ui& ui) { ui.choose_menu(main_window(ui), command); }, "menu " + std::to_string(command), where);
}

void ProgramScenario::type_into(Ui& ui, HWND dialog, int control, const std::string& text)
{
    // Typed characters go to the window that has the focus when they are typed.
    SetDlgItemTextA(dialog, control, "");
    SetFocus(GetDlgItem(dialog, control));
    ui.type(text);
}

void ProgramScenario::answer_box(const std::string& caption, int button, std::string* text, Where where)
{
    h.when([caption](Ui& ui) { return ui.find_caption(caption) != nullptr; },
           [caption, button, text](Ui& ui) {
               const HWND box = ui.find_caption(caption);
               if (text) *text = ui.message_text(box);
               ui.click_control(box, button);
           },
           "the box \"" + caption + "\"", where);
}

void ProgramScenario::cancel_picker(Where where)
{
    h.when([](Ui& ui) { return ui.find_dialog(SPREAD_PICKER_DIALOG) != nullptr; },
           [](Ui& ui) { ui.click_control(ui.find_dialog(SPREAD_PICKER_DIALOG), IDCANCEL); }, "the spread picker",
           where);
}

void ProgramScenario::new_spread(const std::string& spreadTitle, const std::string& name, const std::string& count,
                                 std::string* help, Where where)
{
    choose(CMD_NEW, where);
    h.when([](Ui& ui) { return ui.find_dialog(NEW_SPREAD_DIALOG) != nullptr; },
           [=](Ui& ui) {
               const HWND d = ui.find_dialog(NEW_SPREAD_DIALOG);
               type_into(ui, d, 101, spreadTitle);
               type_into(ui, d, 102, name);
               type_into(ui, d, 103, count);
               ui.click_control(d, IDOK);
           },
           "the new-spread dialog", where);
    answer_box("Important information about creating your spread...", IDOK, help, where);
}

void ProgramScenario::edit_first_spread(Where where)
{
    choose(CMD_EDIT, where);
    h.when([](Ui& ui) { return ui.find_dialog(SPREAD_PICKER_DIALOG) != nullptr; },
           [](Ui& ui) {
               const HWND picker = ui.find_dialog(SPREAD_PICKER_DIALOG);
               SendDlgItemMessageA(picker, 104, LB_SETCURSEL, 0, 0);
               ui.click_control(picker, IDOK);
           },
           "the spread picker", where);
    answer_box("Important information about creating your spread...", IDOK, nullptr, where);
}

void ProgramScenario::drag(int x, int y, int dx, int dy, Where where)
{
    next(
        [=](Ui& ui) {
            const POINT from = client_to_screen(ui, x, y);
            ui.mouse_down(from.x, from.y);
            ui.move_mouse(from.x + dx / 2, from.y + dy / 2);
            ui.move_mouse(from.x + dx, from.y + dy);
        },
        "the press of a drag", where);
    next(
        [=](Ui& ui) {
            const POINT to = client_to_screen(ui, x + dx, y + dy);
            ui.mouse_up(to.x, to.y);
        },
        "the release of a drag", where);
}

int ProgramScenario::run(int saveAnswer, Where where)
{
    choose(CMD_EXIT, where);
    if (saveAnswer != 0) answer_box("Save..", saveAnswer, nullptr, where);
    if (saveAnswer == IDYES) answer_box("Done...", IDOK, nullptr, where);
    return WinMain(make_instance(zarkane_resources()), nullptr, "", 1);
}

}  // namespace shell_test
