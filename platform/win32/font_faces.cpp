// The program's own fonts, shipped beside it, and the faces that stand for
// the fonts Windows does not have.
#include "platform/win32/font_faces.h"

#include <string>

namespace platform::win32 {
namespace {

bool& serif_shipped()
{
    static bool shipped = false;
    return shipped;
}

// The folder of the program file, with its final separator.
std::string program_folder()
{
    char path[MAX_PATH];
    const ::DWORD length = ::GetModuleFileNameA(nullptr, path, MAX_PATH);
    if (length == 0 || length >= MAX_PATH) return {};
    std::string folder(path, length);
    const std::size_t slash = folder.find_last_of("\\/");
    return slash == std::string::npos ? std::string{} : folder.substr(0, slash + 1);
}

}  // namespace

void load_shipped_fonts()
{
    const std::string folder = program_folder();
    if (folder.empty()) return;
    const std::string serif = folder + "fonts\\LiberationSerif-Regular.ttf";
    if (::AddFontResourceExA(serif.c_str(), FR_PRIVATE, nullptr) > 0) serif_shipped() = true;
    ::AddFontResourceExA((folder + "fonts\\LiberationSerif-Bold.ttf").c_str(), FR_PRIVATE, nullptr);
}

const char* windows_face(const char* face)
{
    if (!face || ::lstrcmpiA(face, "Nosferatu") != 0) return face;
    return serif_shipped() ? "Liberation Serif" : "Times New Roman";
}

}  // namespace platform::win32
