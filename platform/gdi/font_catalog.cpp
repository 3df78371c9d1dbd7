// Finds faces by family name, first where the program's own fonts are
// installed, then through fontconfig, checking the family each file holds
// (fontconfig silently substitutes), and opens them with FreeType.

#include "platform/gdi/font_catalog.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <map>
#include <memory>
#include <optional>
#include <tuple>
#include <vector>

#include "platform/gdi/font_face.h"
#include "platform/gdi/objects.h"

namespace platform::gdi {
namespace {

struct FontFile {
    std::string path;
    int index = 0;
};

// How a requested family is rendered: the faces to try in order, and a size
// factor for faces whose proportions differ from the requested one.
struct Substitution {
    std::vector<std::string> families;
    double scale = 1.0;
    bool bold = false;
};

// Pixel em size of the system font: a 16-pixel line, as the dialog base units expect.
constexpr int system_em = 14;

std::string lower(std::string_view s)
{
    std::string out(s);
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
    return out;
}

Substitution substitution_for(const std::string& family)
{
    const std::string name = lower(family);
    if (name.empty() || name == "system")
        return {{"Liberation Sans", "DejaVu Sans"}, 1.0, true};
    if (name == "ms sans serif")
        return {{"Liberation Sans", "DejaVu Sans"}};
    if (name == "nosferatu")
        // A readable serif whose average width and line height at its own size
        // (9 x 19 at 12 pt, 7 x 15 at 10 pt) fit the 9 x 20 and 7 x 16 base units.
        return {{"Liberation Serif", "DejaVu Serif", "DejaVu Sans"}};
    return {{family, "Liberation Sans", "DejaVu Sans"}};
}

// Where the faces the program is made for are installed (fonts-liberation).
// Looking there first spares the start fontconfig's reading of its whole
// configuration, tens of milliseconds.
constexpr const char* known_folder = "/usr/share/fonts/truetype/liberation/";
constexpr struct {
    const char* family;
    const char* file;
} known_families[] = {{"liberation sans", "LiberationSans"}, {"liberation serif", "LiberationSerif"}};

class FontSystem {
public:
    FontSystem()
    {
        if (FT_Init_FreeType(&m_library) != 0)
            m_library = nullptr;
    }
    ~FontSystem()
    {
        m_faces.clear();
        if (m_library)
            FT_Done_FreeType(m_library);
        // Releases fontconfig's caches, so leak checkers see a clean exit.
        if (m_fontconfig == Fontconfig::Ready)
            FcFini();
    }
    FontSystem(const FontSystem&) = delete;
    FontSystem& operator=(const FontSystem&) = delete;

    // The file of the family (exactly that family, when exact), or nothing.
    std::optional<FontFile> match(const char* family, bool bold, bool italic, bool exact)
    {
        if (auto known = known_file(family, bold, italic))
            return known;
        if (!fontconfig())
            return std::nullopt;
        FcPattern* pattern = FcPatternCreate();
        FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family));
        FcPatternAddInteger(pattern, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
        FcPatternAddInteger(pattern, FC_SLANT, italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
        FcPatternAddBool(pattern, FC_SCALABLE, FcTrue);
        FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
        FcDefaultSubstitute(pattern);
        FcResult result = FcResultNoMatch;
        FcPattern* found = FcFontMatch(nullptr, pattern, &result);
        FcPatternDestroy(pattern);
        if (!found)
            return std::nullopt;
        std::optional<FontFile> file;
        FcChar8* path = nullptr;
        int index = 0;
        if ((!exact || has_family(found, family)) && FcPatternGetString(found, FC_FILE, 0, &path) == FcResultMatch) {
            FcPatternGetInteger(found, FC_INDEX, 0, &index);
            file = FontFile{reinterpret_cast<const char*>(path), index};
        }
        FcPatternDestroy(found);
        return file;
    }

    // The face of a file at an em size derived from the request, cached.
    const FontFace* open(const FontFile& file, int height, double scale)
    {
        if (!m_library)
            return nullptr;
        FT_Face face = nullptr;
        if (FT_New_Face(m_library, file.path.c_str(), file.index, &face) != 0)
            return nullptr;
        double em = height < 0 ? -height : height;
        if (height > 0 && face->units_per_EM > 0 && face->ascender - face->descender > 0)
            em = height * static_cast<double>(face->units_per_EM) / (face->ascender - face->descender);
        const int pixels = std::max(1, static_cast<int>(std::lround(em * scale)));
        const auto key = std::make_tuple(file.path, file.index, pixels);
        if (const auto cached = m_faces.find(key); cached != m_faces.end()) {
            FT_Done_Face(face);
            return cached->second.get();
        }
        if (FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(pixels)) != 0) {
            FT_Done_Face(face);
            return nullptr;
        }
        auto made = std::make_unique<FontFace>(face);
        const FontFace* result = made.get();
        m_faces.emplace(key, std::move(made));
        return result;
    }

private:
    enum class Fontconfig { Unread, Ready, Failed };

    bool fontconfig()
    {
        if (m_fontconfig == Fontconfig::Unread)
            m_fontconfig = FcInit() == FcTrue ? Fontconfig::Ready : Fontconfig::Failed;
        return m_fontconfig == Fontconfig::Ready;
    }

    // The installed file of one of the program's own families, when it holds
    // that family in that style; each is looked at once.
    std::optional<FontFile> known_file(const char* family, bool bold, bool italic)
    {
        // A configuration of the user's own choice decides alone.
        const char* configuration = std::getenv("FONTCONFIG_FILE");
        if (!m_library || (configuration && *configuration))
            return std::nullopt;
        const auto [at, added] = m_known.try_emplace(std::make_tuple(lower(family), bold, italic));
        if (added)
            at->second = installed_file(std::get<0>(at->first), bold, italic);
        return at->second;
    }

    std::optional<FontFile> installed_file(const std::string& wanted, bool bold, bool italic) const
    {
        for (const auto& known : known_families) {
            if (wanted != known.family)
                continue;
            const char* style =
                bold ? (italic ? "-BoldItalic.ttf" : "-Bold.ttf") : (italic ? "-Italic.ttf" : "-Regular.ttf");
            const std::string path = std::string(known_folder) + known.file + style;
            FT_Face face = nullptr;
            if (FT_New_Face(m_library, path.c_str(), 0, &face) != 0)
                return std::nullopt;
            const bool holds = face->family_name && lower(face->family_name) == wanted &&
                               ((face->style_flags & FT_STYLE_FLAG_BOLD) != 0) == bold &&
                               ((face->style_flags & FT_STYLE_FLAG_ITALIC) != 0) == italic;
            FT_Done_Face(face);
            return holds ? std::optional<FontFile>(FontFile{path, 0}) : std::nullopt;
        }
        return std::nullopt;
    }

    static bool has_family(FcPattern* pattern, const char* family)
    {
        const std::string wanted = lower(family);
        FcChar8* name = nullptr;
        for (int n = 0; FcPatternGetString(pattern, FC_FAMILY, n, &name) == FcResultMatch; ++n)
            if (lower(reinterpret_cast<const char*>(name)) == wanted)
                return true;
        return false;
    }

    FT_Library m_library = nullptr;
    Fontconfig m_fontconfig = Fontconfig::Unread;
    std::map<std::tuple<std::string, bool, bool>, std::optional<FontFile>> m_known;
    std::map<std::tuple<std::string, int, int>, std::unique_ptr<FontFace>> m_faces;
};

FontSystem& fonts()
{
    static FontSystem system;
    return system;
}

}  // namespace

const FontFace* find_font(const FontRequest& request)
{
    const Substitution sub = substitution_for(request.family);
    const bool bold = sub.bold || request.weight >= 600;
    const int height = request.height != 0 ? request.height : -system_em;
    FontSystem& system = fonts();
    for (const std::string& family : sub.families)
        if (const auto file = system.match(family.c_str(), bold, request.italic, true))
            if (const FontFace* face = system.open(*file, height, sub.scale))
                return face;
    // Last resort: whatever sans-serif face fontconfig offers.
    if (const auto file = system.match("sans-serif", bold, request.italic, false))
        return system.open(*file, height, sub.scale);
    return nullptr;
}

const FontFace* system_font()
{
    static const FontFace* face = find_font(FontRequest{"System", -system_em, 700, false});
    return face;
}

const FontFace* Font::face() const
{
    if (!m_looked_up) {
        m_looked_up = true;
        m_face = system ? system_font() : find_font(request);
    }
    return m_face;
}

}  // namespace platform::gdi
