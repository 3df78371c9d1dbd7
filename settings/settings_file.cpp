// The settings file: created with its defaults when missing or of another
// version, read once at start-up, updated in place by the setup dialog.
#include "settings/settings_file.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <string>

#include "platform/crt.h"
#include "runner/module_variables.h"
#include "runner/text_helpers.h"
#include "runner/version.h"
#include "settings/label_value_store.h"

using namespace platform;

COLORREF ColourRefRGB = 0;
char CardDir[255] = "images/";
char DefaultStartUpSpread[255] = "";
int ShowEditHelp = 0;
int ShowStartBanner = 1;
int ShowStarButtonCursor = 1;
int ShowZKCursor = 1;
int ShowShootingStarCursor = 1;
int ShowNumberCursor = 1;
int PlaySounds = 1;
int KeepJournal = 1;

int IniFileHandle = -1;
int IniFileReadOnly = 0;
// Put back to these values each time the program's world starts anew.
const StartValues start_values(ColourRefRGB, CardDir, DefaultStartUpSpread, ShowEditHelp, ShowStartBanner,
                               ShowStarButtonCursor, ShowZKCursor, ShowShootingStarCursor, ShowNumberCursor,
                               PlaySounds, KeepJournal, IniFileHandle, IniFileReadOnly);

namespace {
constexpr int DEFAULT_TEXT_COUNT = 14;

// A flag is on only when its value converts to exactly 1.
int flag_of(const char* label)
{
    return char_to_int(GetFromIniFile(label, nullptr, 0)) == 1 ? 1 : 0;
}

// The values of a new file, for a run where no file can be kept.
void use_new_file_defaults()
{
    ColourRefRGB = 50249;
    std::strcpy(CardDir, "images\\");
    DefaultStartUpSpread[0] = '\0';
    ShowEditHelp = 1;
    ShowStarButtonCursor = 1;
    ShowZKCursor = 1;
    ShowShootingStarCursor = 1;
    ShowNumberCursor = 1;
    PlaySounds = 1;
    ShowStartBanner = 1;
    KeepJournal = 1;
}

// The lines of a new settings file, each written with a line end after it;
// the version's texts live in buffers that the next call fills again.
const char* const* default_ini_texts()
{
    static char version_line[20];
    MakeString(version_line, sizeof version_line, 2, "Version=", int_to_char(ZARKANE_VERSION_NUMBER));
    static const char* texts[DEFAULT_TEXT_COUNT];
    const char* const lines[DEFAULT_TEXT_COUNT] = {
        MakeString(nullptr, 0, 3, "[Ini file for QV Zarkane V", ZARKANE_VERSION, "]\n\n"),
        version_line,
        "ColourRefRGB=50249",
        "ImageDir=images\\",
        "DefaultStartUpSpread=",
        "\n[1==TRUE, 0==FALSE]",
        "\n[Pop-up Window Options]",
        "ShowEditHelp=1",
        "\n[Cursor Options]",
        "ShowStarButtonCursor=1",
        "ShowZKCursor=1",
        "ShowShootingStarCursor=1",
        "ShowNumberCursor=1",
        "PlaySounds=1",
    };
    std::copy(std::begin(lines), std::end(lines), std::begin(texts));
    return texts;
}
}  // namespace

int InitiateIniFile(const char* path, int count, const char* const* texts)
{
    IniFileHandle = -1;
    IniFileReadOnly = 0;
    // 1. A read-only file is made writable; a missing one is no error here.
    file_make_writable(path);

    // 2. An existing file is used as it stands.
    IniFileHandle = file_open(path, OPEN_READWRITE);
    if (IniFileHandle != -1) {
        // 6. A created file never ends up read-only.
        file_make_writable(path);
        return 1;
    }

    // A file that is there but cannot be written (another user's, say) is
    // read as it stands, and nothing is ever written to it.
    if (file_exists(path)) {
        IniFileHandle = file_open(path, OPEN_READ);
        if (IniFileHandle == -1)
            return 0;
        IniFileReadOnly = 1;
        return 1;
    }

    // 3. Otherwise it is created, in text mode so that each LF reaches the
    // disk as CR LF; a file that has appeared meanwhile is left alone.
    const int created = file_open(path, OPEN_READWRITE | OPEN_CREATE | OPEN_EXCLUSIVE | OPEN_TEXT);
    if (created == -1)
        return 0;
    // 4. Nothing to write: the empty file is not kept open.
    if (count == 0) {
        file_close(created);
        return 0;
    }
    // 5. LF LF, then each text followed by LF.
    swrite(created, "\n\n");
    for (int i = 0; i < count; i++) {
        swrite(created, texts[i]);
        swrite(created, "\n");
    }
    file_close(created);
    // The store counts every byte, CR included, so the file stays open untranslated.
    IniFileHandle = file_open(path, OPEN_READWRITE);
    if (IniFileHandle == -1)
        return 0;

    // 6. A created file never ends up read-only.
    file_make_writable(path);
    return 1;
}

const char* GetFromIniFile(const char* label, char* destination, int capacity)
{
    const char* value = get_variable_of_label(IniFileHandle, label);
    if (destination == nullptr)
        return value;
    MakeString(destination, capacity, 1, value);
    return destination;
}

int SendToIniFile(const char* label, const char* value)
{
    if (IniFileHandle == -1 || IniFileReadOnly)
        return 0;
    return set_variable_of_label(IniFileHandle, label, value) == 0 ? 1 : 0;
}

void use_image_dir_as_folder()
{
    const std::size_t length = std::strlen(CardDir);
    if (length == 0 || CardDir[length - 1] == '/' || CardDir[length - 1] == '\\' || length + 2 > sizeof CardDir)
        return;
    // "name/." exists only when name is a folder.
    char inside[sizeof CardDir + 2];
    MakeString(inside, sizeof inside, 2, CardDir, "/.");
    if (file_exists(inside)) {
        CardDir[length] = '/';
        CardDir[length + 1] = '\0';
    }
}

int SendAllToIniFile(int count, const char* const* labels, const char* const* values)
{
    if (IniFileHandle == -1 || IniFileReadOnly)
        return 0;
    // The file's bytes as they stand, changed in memory one label after the other.
    const long length = file_length(IniFileHandle);
    if (length < 0 || file_seek(IniFileHandle, 0, SEEK_FROM_START) != 0)
        return 0;
    std::string bytes(static_cast<std::size_t>(length), '\0');
    long done = 0;
    while (done < length) {
        const int got = file_read(IniFileHandle, bytes.data() + done, static_cast<unsigned>(length - done));
        if (got <= 0)
            return 0;
        done += got;
    }
    for (int i = 0; i < count; i++)
        set_variable_of_label_of_bytes(bytes, labels[i], values[i]);

    // One replacement: the new bytes take the old file's place whole, or the
    // old file stays as it was.
    if (file_replace(INI_FILE_NAME, bytes.data(), static_cast<unsigned>(bytes.size()), OPEN_BINARY) != 0)
        return 0;
    // The handle still names the file that was replaced; the new one is kept open instead.
    file_close(IniFileHandle);
    IniFileHandle = file_open(INI_FILE_NAME, OPEN_READWRITE);
    return 1;
}

int TerminateIniFile()
{
    const int closed = file_close(IniFileHandle);
    IniFileHandle = -1;
    IniFileReadOnly = 0;
    return closed == 0 ? 1 : 0;
}

void GetIniData()
{
    const char* const* defaults = default_ini_texts();

    // A file of another version is deleted and created anew, once. A file
    // that could not be opened at all is never deleted: its settings are not
    // known to be of another version. When no file of this version can be
    // had, the run goes on with the defaults in memory and no file.
    for (int attempt = 1;; attempt++) {
        // 1. Open or create the file.
        if (!InitiateIniFile(INI_FILE_NAME, DEFAULT_TEXT_COUNT, defaults)) {
            use_new_file_defaults();
            return;
        }

        // 2. The background colour.
        ColourRefRGB = static_cast<COLORREF>(char_to_int(GetFromIniFile("ColourRefRGB=", nullptr, 0)));

        // 3. The version decides whether the file is kept.
        char version_text[12];
        GetFromIniFile("Version=", version_text, sizeof version_text);
        if (char_to_int(version_text) == ZARKANE_VERSION_NUMBER)
            break;
        TerminateIniFile();
        if (attempt == 2) {
            use_new_file_defaults();
            return;
        }
        file_delete(INI_FILE_NAME);
    }

    // 4. The image directory.
    GetFromIniFile("ImageDir=", CardDir, sizeof CardDir);

    // 5. The flags, in this order.
    ShowEditHelp = flag_of("ShowEditHelp=");
    ShowStarButtonCursor = flag_of("ShowStarButtonCursor=");
    ShowZKCursor = flag_of("ShowZKCursor=");
    ShowShootingStarCursor = flag_of("ShowShootingStarCursor=");
    ShowNumberCursor = flag_of("ShowNumberCursor=");
    PlaySounds = flag_of("PlaySounds=");

    // 6. The start banner is always on.
    ShowStartBanner = 1;

    // 7. The start-up spread.
    GetFromIniFile("DefaultStartUpSpread=", DefaultStartUpSpread, sizeof DefaultStartUpSpread);

    // The journal is kept unless a line of the file switches it off; a new
    // file has no such line.
    const char* keep = GetFromIniFile("KeepJournal=", nullptr, 0);
    KeepJournal = keep[0] != '\0' && char_to_int(keep) == 0 ? 0 : 1;
}

int CreateDefaultIniFile(const char* path)
{
    if (file_exists(path)) return 0;
    const int created = InitiateIniFile(path, DEFAULT_TEXT_COUNT, default_ini_texts());
    const int closed = TerminateIniFile();
    return created && closed ? 1 : 0;
}
