// The default deck as the deck maker writes it: 78 card bitmaps that the
// program and other readers can read, all different, each with a clear top,
// and the report's JPEG and GIF pictures.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <set>
#include <sstream>
#include <string>

#include "tools/tool_runs.h"

using namespace tool_runs;

namespace {

constexpr int card_count = 78;
constexpr int width = 70;
constexpr int height = 129;
constexpr int row_bytes = (width * 3 + 3) & ~3;

std::uint32_t le32(const std::string& bytes, std::size_t at)
{
    return static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at])) |
           static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + 1])) << 8 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + 2])) << 16 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + 3])) << 24;
}

std::string card_file(int card, const char* extension) { return std::to_string(card) + extension; }

// The 3-byte pixel at (x, y), y counted from the top, of a bottom-up bitmap.
std::string pixel(const std::string& bmp, int x, int y)
{
    return bmp.substr(54 + static_cast<std::size_t>(height - 1 - y) * row_bytes + static_cast<std::size_t>(x) * 3, 3);
}

class Deck : public ::testing::Test {
protected:
    void SetUp() override
    {
        const CommandResult made = run(quoted(deck_maker()) + " " + quoted(m_folder.path() / "images"));
        ASSERT_EQ(made.exit_code, 0) << made.output;
    }
    std::filesystem::path images() const { return m_folder.path() / "images"; }

    // One line per file from ImageMagick's identify: format, width, height.
    std::string identify(const std::string& files) const
    {
        const CommandResult listed = run("cd " + quoted(images()) + " && identify -format '%m %w %h\\n' " + files);
        EXPECT_EQ(listed.exit_code, 0) << listed.output;
        return listed.output;
    }

private:
    TemporaryFolder m_folder;
};

}  // namespace

TEST_F(Deck, WritesEveryCardAs24BitBitmapWithPixelsAtOffset54)
{
    std::string names;
    for (int card = 1; card <= card_count; ++card) {
        SCOPED_TRACE(card);
        const std::string bmp = read_bytes(images() / card_file(card, ".bmp"));
        ASSERT_EQ(bmp.size(), 54u + row_bytes * height);
        EXPECT_EQ(bmp.substr(0, 2), "BM");
        EXPECT_EQ(le32(bmp, 2), bmp.size());
        EXPECT_EQ(le32(bmp, 10), 54u);                      // pixel data offset
        EXPECT_EQ(le32(bmp, 14), 40u);                      // information header size
        EXPECT_EQ(le32(bmp, 18), static_cast<unsigned>(width));
        EXPECT_EQ(le32(bmp, 22), static_cast<unsigned>(height));  // positive: bottom-up rows
        EXPECT_EQ(le32(bmp, 26), 1u | 24u << 16);           // one plane, 24 bits per pixel
        EXPECT_EQ(le32(bmp, 30), 0u);                       // uncompressed
        names += " " + card_file(card, ".bmp");
    }
    std::string expected;
    for (int card = 1; card <= card_count; ++card) expected += "BMP3 70 129\n";
    EXPECT_EQ(identify(names), expected);
}

// The Fool's gold title band must come out at the top and its pale name band
// at the foot, in blue-green-red byte order: a flipped or colour-swapped
// bitmap would still be valid, so only the pixels tell.
TEST_F(Deck, PixelsLandWhereTheyAreDrawn)
{
    const std::string bmp = read_bytes(images() / "1.bmp");
    ASSERT_EQ(bmp.size(), 54u + row_bytes * height);
    EXPECT_EQ(pixel(bmp, 10, 6), std::string("\x50\xB6\xDE"));    // red 222, green 182, blue 80
    EXPECT_EQ(pixel(bmp, 10, 120), std::string("\xDA\xF0\xF8"));  // red 248, green 240, blue 218
    EXPECT_EQ(pixel(bmp, 0, 0), std::string("\x18\x1C\x22"));     // the dark edge
}

TEST_F(Deck, EveryFaceIsDifferentAndLooksDifferentReversed)
{
    std::set<std::string> faces;
    for (int card = 1; card <= card_count; ++card) {
        SCOPED_TRACE(card);
        const std::string bmp = read_bytes(images() / card_file(card, ".bmp"));
        ASSERT_EQ(bmp.size(), 54u + row_bytes * height);
        faces.insert(bmp.substr(54));
        // Compare the upper half with the lower half turned half a circle.
        int differing = 0;
        for (int y = 0; y < height / 2; ++y)
            for (int x = 0; x < width; ++x)
                if (pixel(bmp, x, y) != pixel(bmp, width - 1 - x, height - 1 - y)) ++differing;
        EXPECT_GT(differing, width * height / 20) << "card " << card << " looks the same either way up";
    }
    EXPECT_EQ(faces.size(), static_cast<std::size_t>(card_count));
}

TEST_F(Deck, WritesTheReportPictures)
{
    std::string names;
    std::string expected;
    for (int card = 1; card <= card_count; ++card) {
        names += " " + card_file(card, ".jpg");
        expected += "JPEG 70 129\n";
    }
    EXPECT_EQ(identify(names), expected);
    const std::string gifs = identify("quorval2.gif quorvals.gif");
    std::istringstream lines(gifs);
    std::string background, logo;
    std::getline(lines, background);
    std::getline(lines, logo);
    EXPECT_EQ(background.substr(0, 4), "GIF ");
    EXPECT_EQ(logo, "GIF 142 20");
}

TEST(DeckMaker, ReportsAFolderItCannotMake)
{
    TemporaryFolder folder;
    write_bytes(folder.path() / "plain-file", "not a folder");
    const CommandResult made = run(quoted(deck_maker()) + " " + quoted(folder.path() / "plain-file" / "images"));
    EXPECT_NE(made.exit_code, 0);
    EXPECT_NE(made.output.find("cannot make the folder"), std::string::npos) << made.output;
}

TEST(DeckMaker, WritesTheIconAtTheSizeAskedOrRefusesIt)
{
    TemporaryFolder folder;
    const struct {
        const char* size;
        std::uint32_t written;  // 0: refused
    } cases[] = {{"", 128}, {"16", 16}, {"48", 48}, {"256", 256}, {"0", 0}, {"15", 0}, {"12abc", 0}, {"100032", 0}};
    for (const auto& c : cases) {
        const std::filesystem::path png = folder.path() / (std::string("icon") + c.size + ".png");
        const CommandResult made = run(quoted(deck_maker()) + " --icon " + quoted(png) + " " + c.size);
        if (c.written == 0) {
            EXPECT_EQ(made.exit_code, 1) << c.size << ": " << made.output;
            EXPECT_NE(made.output.find("icon size"), std::string::npos) << c.size << ": " << made.output;
            continue;
        }
        ASSERT_EQ(made.exit_code, 0) << c.size << ": " << made.output;
        // The PNG header holds width and height, big-endian, after the signature and chunk head.
        const std::string bytes = read_bytes(png);
        ASSERT_GE(bytes.size(), 24u) << c.size;
        const auto be32 = [&](std::size_t at) {
            std::uint32_t value = 0;
            for (std::size_t i = 0; i < 4; ++i) value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
            return value;
        };
        EXPECT_EQ(be32(16), c.written) << c.size;
        EXPECT_EQ(be32(20), c.written) << c.size;
    }
}

// Each size of the desktop's icon themes is drawn at that size, not enlarged
// or reduced from another: across the card, below its star, every pixel is
// exactly the sky's, the edge's, the gold border's or the face's colour, with
// no blended column between them; the rounded corners are see-through and
// the star's heart is its own gold.
TEST(DeckMaker, DrawsTheIconSharpAtEveryThemeSize)
{
    TemporaryFolder folder;
    const std::string edge("\x14\x10\x20\xFF", 4), gold("\xD4\xA8\x3C\xFF", 4), face("\xFA\xF4\xDE\xFF", 4),
        star("\xFF\xD6\x40\xFF", 4);
    for (int size : {16, 32, 48, 64, 128, 256}) {
        SCOPED_TRACE(size);
        const std::filesystem::path png = folder.path() / (std::to_string(size) + ".png");
        const CommandResult made = run(quoted(deck_maker()) + " --icon " + quoted(png) + " " + std::to_string(size));
        ASSERT_EQ(made.exit_code, 0) << made.output;
        const CommandResult raw = run("convert " + quoted(png) + " -depth 8 rgba:-");
        ASSERT_EQ(raw.exit_code, 0);
        ASSERT_EQ(raw.output.size(), static_cast<std::size_t>(size) * size * 4);
        const auto at = [&](int x, int y) { return raw.output.substr((static_cast<std::size_t>(y) * size + x) * 4, 4); };

        EXPECT_LT(static_cast<unsigned char>(at(0, 0)[3]), 128);
        EXPECT_LT(static_cast<unsigned char>(at(size - 1, size - 1)[3]), 128);
        EXPECT_EQ(at(size / 2, size / 2), star);
        const int y = size * 7 / 10;
        const std::string sky = at(1, y);
        std::set<std::string> seen;
        for (int x = 1; x < size - 1; ++x) {
            const std::string p = at(x, y);
            EXPECT_TRUE(p == sky || p == edge || p == gold || p == face) << "blended pixel at x " << x;
            seen.insert(p);
        }
        EXPECT_TRUE(seen.count(gold) && seen.count(face)) << "no card across row " << y;
    }
}

TEST(DeckMaker, WritesThreeShortDifferentChimes)
{
    TemporaryFolder folder;
    const CommandResult made = run(quoted(deck_maker()) + " --sounds " + quoted(folder.path() / "sounds"));
    ASSERT_EQ(made.exit_code, 0) << made.output;
    std::set<std::string> seen;
    for (int n = 1; n <= 3; ++n) {
        const std::string name = "sound" + std::to_string(n) + ".wav";
        const std::string wav = read_bytes(folder.path() / "sounds" / name);
        ASSERT_GE(wav.size(), 44u) << name;
        // RIFF header of 16-bit PCM: format 1, block size 2 per channel, 16 bits.
        EXPECT_EQ(wav.substr(0, 4), "RIFF") << name;
        EXPECT_EQ(wav.substr(8, 8), "WAVEfmt ") << name;
        EXPECT_EQ(le32(wav, 4), wav.size() - 8) << name;
        const std::uint32_t channels = le32(wav, 20) >> 16, rate = le32(wav, 24);
        EXPECT_EQ(le32(wav, 20) & 0xFFFF, 1u) << name;
        EXPECT_EQ(le32(wav, 34) & 0xFFFF, 16u) << name;
        EXPECT_EQ(wav.substr(36, 4), "data") << name;
        ASSERT_EQ(le32(wav, 40), wav.size() - 44) << name;
        const double seconds = static_cast<double>(wav.size() - 44) / (rate * channels * 2);
        EXPECT_GT(seconds, 0.2) << name;
        EXPECT_LT(seconds, 1.0) << name;
        // Audible, not clipped, and silent at both ends so that it starts and stops without a click.
        int loudest = 0;
        for (std::size_t at = 44; at + 1 < wav.size(); at += 2) {
            const int sample = static_cast<std::int16_t>(static_cast<unsigned char>(wav[at]) |
                                                         static_cast<unsigned char>(wav[at + 1]) << 8);
            loudest = std::max(loudest, std::abs(sample));
        }
        EXPECT_GT(loudest, 8000) << name;
        EXPECT_LT(loudest, 32000) << name;
        EXPECT_EQ(wav.substr(44, 2), std::string(2, '\0')) << name;
        EXPECT_EQ(wav.substr(wav.size() - 2), std::string(2, '\0')) << name;
        seen.insert(wav);
    }
    EXPECT_EQ(seen.size(), 3u);
}
