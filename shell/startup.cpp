// The program's entry: loads the settings, picks the start mode from the
// command line and runs its window.
#include "shell/startup.h"

#include "cards/card_pictures.h"
#include "cards/one_card_draw.h"
#include "journal/journal_folder.h"
#include "platform/api.h"
#include "platform/display.h"
#include "runner/dialog_runner.h"
#include "runner/text_helpers.h"
#include "settings/settings_file.h"
#include "settings/setup_dialog.h"
#include "shell/main_window.h"

using namespace platform;

namespace {

bool first_picture_exists()
{
    char path[300];
    MakeString(path, sizeof path, 2, CardDir, "1.bmp");
    const int handle = file_open(path, OPEN_READ);
    if (handle == -1) return false;
    file_close(handle);
    return true;
}

// The card of the day is kept as soon as it is drawn.
void card_of_the_day_cons()
{
    one_card_draw_cons();
    keep_card_of_the_day();
}

}  // namespace

int WinMain(HINSTANCE instance, HINSTANCE, const char* commandLine, int)
{
    hInst2 = instance;
    hWnd_sim_dialog = nullptr;
    hWndSimDialog = nullptr;
    if (commandLine == nullptr) commandLine = "";

    GetIniData();

    if (compare_strings(commandLine, "ZarkaneSetup") == 0) {
        ZarkaneSetup();
        return 0;
    }

    // Card pictures are named by appending to the image directory.
    use_image_dir_as_folder();
    if (!first_picture_exists()) {
        char text[1000];
        MakeString(text, sizeof text, 3, "There were no images found in the directory ", CardDir,
                   "\n\nYou must download some card face images before you can use this program.  See Readme.htm "
                   "for more details.");
        MessageBoxA(nullptr, text, "No card face images found!", MB_OK | MB_ICONWARNING);
        return 0;
    }

    if (compare_strings(commandLine, "1_card_draw") == 0) {
        DirectDialog(12, card_of_the_day_cons, one_card_draw_MM, nullptr);
        one_card_draw_release();
        return 0;
    }

    // A termination request of the system ends the main window as its close does, with 1.
    set_termination_exit_code(1);
    DirectDialog(5, MainWindow1Con, MainWindow1MM, MainWindow1KC);
    ReleaseCardPictures();
    TerminateIniFile();
    sndPlaySoundA("", 0);
    return 1;
}
