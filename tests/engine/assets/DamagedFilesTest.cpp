/*
 * Puts each kind of asset file through the same ordeal: a sound file must load without a log line,
 * and each damaged version must be refused with exactly one. `KINDS` is the table of file kinds,
 * each with a loader, a sound text and its own damages, and the parameterised test runs once for
 * each entry. A damage replaces one piece of text in a fresh copy of the sound file, so faults
 * never add up. To cover a new kind of file, add an entry and, if it refers to other files, write
 * those in the fixture's constructor.
 */
#include "engine/armature/RigCache.h"
#include "engine/assets/FrameCache.h"
#include "engine/assets/TextureCache.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/BitmapLabel.h"
#include "engine/scene/TileMap.h"
#include "engine/scene/TrueTypeLabel.h"
#include "engine/storage/Files.h"
#include "engine/ui/Layout.h"
#include "tests/support/EngineTest.h"

using namespace vx;
using namespace std::literals;

namespace {

/// Turns `from`, which the sound file must hold, into `to`.
struct Damage {
    // The first place where it occurs is replaced, so it must be long enough to hit the intended
    // value first.
    std::string from;
    std::string to;
};

/// A kind of file: a sound one, and ways to damage it beyond those that every kind is put through.
struct Kind {
    // Becomes part of the test's name, so it has to be unique and made of letters, digits or
    // underscores.
    std::string name;
    // True if something was loaded. A plain function pointer, so the lambdas in the table cannot
    // capture anything.
    bool (*load)(const std::string& path);
    std::string sound;  ///< The file's text, or "@" and the path of a file.
    std::vector<Damage> damages;
};

const std::string TYPEFACE = "/usr/share/fonts/opentype/dosis/Dosis-ExtraBold.otf";

// A null texture turns into false here.
bool loadPicture(const std::string& path) {
    return textures().load(path);
}

std::string repeated(const std::string& text, int times) {
    std::string all;
    while (times-- > 0) all += text;
    return all;
}

// Well-formed brackets nested 100000 deep. A reader that calls itself for each level without a
// limit would run out of stack on it.
const std::string DEEP_LIST = repeated("[", 100000) + repeated("]", 100000);
// The same idea for layouts: 20000 panels, each the only child of the one around it, so the depth
// is made of valid objects.
const std::string DEEP_PANEL =
    repeated(R"({"type": "panel", "children": [)", 20000) + repeated("]}", 20000);
/// A reader that takes quadratic time over it would not finish within hours.
const std::string LONG_LIST = "[" + repeated("{},", 300000) + "{}]";
// Nothing is wrong with this text but its extent: 198 wide and narrow letters at size 512 with an
// outline of 64, which has to be refused rather than drawn. It needs `TYPEFACE`, defined above it,
// to be initialised already.
const std::string HUGE_TEXT = R"({"type": "text", "fontSize": 512, "outline": 64, "text": ")" +
                              repeated("Wi", 99) + R"(", "font": ")" + TYPEFACE + "\"}";

// Built from the strings above, so it must stay below them: globals in one file are initialised in
// order. The `s` suffix matters wherever a text holds `\0`, since a plain literal would end there.
// Numbers are chosen against the 32 by 32 picture: a rect that starts at 1 ends at 33 and sticks
// out, and tiles of 16 give four, so tile 5 does not exist. Other damages break the order of keys
// ("0.5" to "1.5", with 1 after it) or make two bones each other's parent.
const Kind KINDS[] = {
    {"png",
     loadPicture,
     "@picture.png",
     {{"IHDR\0\0\0\x20"s, "IHDR\x7F\0\0\x20"s}, {"IDAT", "IDATrubbish"}, {"PNG", "GIF"}}},
    {"jpeg",
     loadPicture,
     "@picture.jpg",
     {{"\x08\0\x20\0\x20"s, "\x08\xF0\0\xF0\0"s},
      {"\x08\0\x20\0\x20\x03"s, "\x08\0\x20\0\x20\x09"s},
      {"\xFF\xDB\0\x43"s, "\xFF\xDB\0\0"s},
      {"\xFF\xDA"s, "\xFF\xD9"s}}},
    {"sheet",
     [](const std::string& path) { return frames().addSheet(path); },
     R"({"texture": "picture.png", "frames": {"a": {"rect": [0, 0, 32, 32]}}})",
     {{"[0, 0,", "[1, 0,"},
      {"[0, 0,", "[0, -1,"},
      {"32]", "1e30]"},
      {"32, 32", "32"},
      {"[0, 0, 32, 32]", DEEP_LIST},
      {"[0, 0, 32, 32]", LONG_LIST},
      {"frames", "flames"},
      {"picture.png", "absent.png"}}},
    {"bitmapFont",
     [](const std::string& path) -> bool { return BitmapLabel::create(path, "1"); },
     R"({"texture": "picture.png", "lineHeight": 9,
         "glyphs": {"1": {"rect": [0, 0, 8, 8], "advance": 7}}})",
     {{"8, 8", "8, 80"}, {"9", "-9"}, {"7", "\"far\""}, {"picture.png", "absent.png"}}},
    {"trueTypeFont",
     [](const std::string& path) -> bool { return TrueTypeLabel::create({.fontFile = path}, "1"); },
     "@" + TYPEFACE,
     {{"OTTO", "JUNK"}}},
    {"particles",
     [](const std::string& path) -> bool { return ParticleSystem::create(path); },
     R"({"texture": "picture.png", "burst": 5, "rate": 60, "life": [1, 2], "colors": [[7, 7, 7]]})",
     {{"5", "2000000000"},
      {"60", "1e9"},
      {"5", R"(5000, "endSize": [-9000, 1])"},
      {"[1, 2]", "[1, 90000]"},
      {"[1, 2]", "[0, 0]"},
      {"[7, 7, 7]", "[7, 700]"},
      {"picture.png", "absent.png"}}},
    {"map",
     [](const std::string& path) -> bool { return TileMap::create(path); },
     R"(<map orientation="orthogonal" width="2" height="1" tilewidth="16" tileheight="16">
        <tileset firstgid="1"><image source="picture.png"/></tileset>
        <layer><data encoding="csv">0,4</data></layer></map>)",
     {{"width=\"2\"", "width=\"2000000000\""},
      {"tilewidth=\"16\"", "tilewidth=\"0\""},
      {"tilewidth=\"16\"", "tilewidth=\"64\""},
      {"0,4", "0,5"},
      {"0,4", "0,x"},
      {"0,4", "4"},
      {"0,4", ""},
      {"csv", "base64"},
      {"orthogonal", "isometric"},
      {"<image", "<other"},
      {"picture.png", "absent.png"}}},
    {"rig",
     [](const std::string& path) { return rigs().load(path); },
     R"({"name": "rig", "texture": "picture.png", "frames": {"face": {"rect": [0, 0, 8, 8]}},
         "bones": [{"name": "body"},
                   {"name": "head", "parent": "body", "displays": [{"frame": "face"}]}],
         "movements": [{"name": "nod", "duration": 2, "tracks": [{"bone": "head",
             "property": "display", "keys": [{"time": 0.5, "value": 0}, {"time": 1, "value": -1}]}]}]})",
     {{R"("parent": "body")", R"("parent": "head")"},
      {R"({"name": "body"})", R"({"name": "body", "parent": "head"})"},
      {R"("parent": "body")", R"("parent": "tail")"},
      {R"("bone": "head")", R"("bone": "tail")"},
      {R"("frame": "face")", R"("frame": "mask")"},
      {R"("value": 0)", R"("value": 9)"},
      {R"("duration": 2)", R"("duration": -2)"},
      {"0.5", "1.5"},
      {"8, 8", "80, 8"},
      {"picture.png", "absent.png"}}},
    {"layout",
     [](const std::string& path) -> bool { return loadLayout(path); },
     R"({"sheets": ["sheet.plist"], "root": {"type": "panel", "size": [9, 9], "children": [
         {"type": "image", "frame": "a", "slice": [4, 4, 4, 4]}]}})",
     {{"panel", "window"},
      {"[9, 9]", "[9, 1e20]"},
      {"[4, 4,", "[400, 4,"},
      {R"("a")", R"("absent")"},
      {"root", "boot"},
      {R"({"type": "image")", repeated(R"({"type": "panel"},)", 4000) + R"({"type": "image")"},
      {R"({"type": "image")", DEEP_PANEL + R"(, {"type": "image")"},
      {R"({"type": "image")", HUGE_TEXT + R"(, {"type": "image")"},
      {"sheet.plist", "absent.plist"}}},
};

// The test framework makes a new fixture for each kind, so files and counter start afresh.
class DamagedFiles : public EngineTest, public testing::WithParamInterface<Kind> {
protected:
    DamagedFiles() {
        writePicture("picture.png", 32, 32, GRAY);
        // The JPEG is made from the picture just written, so the order counts. `ASSERT_TRUE`
        // cannot be used in a constructor, as it returns from the function.
        EXPECT_TRUE(Image::load("picture.png")->saveJpeg(resources.path() / "picture.jpg"));
        // Only the layout kind refers to this sheet.
        writeFile("sheet.plist",
                  R"({"texture": "picture.png", "frames": {"a": {"rect": [0, 0, 32, 32]}}})");
    }

    void expectRefused(const std::string& path, const std::string& what) {
        // Cleared first, so that the count below belongs to this one load.
        log.clear();
        EXPECT_FALSE(GetParam().load(path)) << what;
        EXPECT_EQ(log.missingAssets().size(), 1u) << what;
    }

    /// Each under a new name, so that no cache answers.
    void expectContentRefused(const std::string& bytes, const std::string& what) {
        const std::string path = "damaged" + std::to_string(++fileCount);
        writeFile(path, bytes);
        expectRefused(path, what);
    }

    // Numbers the damaged files: "damaged1", "damaged2" and so on.
    int fileCount = 0;
};

// Found by the test framework through the type's namespace. It names the tests and keeps a failure
// from printing the kind as raw bytes.
void PrintTo(const Kind& kind, std::ostream* out) {
    *out << kind.name;
}

}  // namespace

TEST_P(DamagedFiles, GiveOneLineAndNothing) {
    const Kind& kind = GetParam();
    // A leading "@" means that the rest is a path whose contents are the sound file, which is how
    // pictures and the typeface get in.
    const std::string sound =
        kind.sound.starts_with('@') ? files().read(kind.sound.substr(1)).value() : kind.sound;
    writeFile("sound", sound);
    // Refusals prove nothing unless the undamaged file loads, so the test stops here if it does
    // not.
    ASSERT_TRUE(kind.load("sound"));
    ASSERT_TRUE(log.missingAssets().empty());

    expectRefused("absent", "absent");
    expectRefused(".", "a folder");
    expectContentRefused("", "empty");
    expectContentRefused("[1, 2]", "something else");
    // Cuts in the head, the middle and just before the end; 97 percent of 200 bytes keeps 194. The
    // size is multiplied before it is divided, because `percent / 100` would be 0 in whole
    // numbers.
    for (const int percent : {10, 50, 97})
        expectContentRefused(sound.substr(0, sound.size() * percent / 100), "cut short");
    for (const auto& [from, to] : kind.damages) {
        const std::size_t place = sound.find(from);
        // A damage whose text is not in the file would change nothing, so a stale table entry is
        // reported as such.
        ASSERT_NE(place, sound.npos) << from;
        // Works on a copy, which leaves `sound` whole for the next damage. The message is cut to
        // 40 characters, as some replacements are hundreds of thousands long.
        expectContentRefused(std::string(sound).replace(place, from.size(), to), to.substr(0, 40));
    }
}

// The table is read while globals are initialised, which works because it is defined earlier in
// this same file.
INSTANTIATE_TEST_SUITE_P(, DamagedFiles, testing::ValuesIn(KINDS),
                         testing::PrintToStringParamName());
