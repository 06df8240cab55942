/*
 * Puts files that may be damaged through the game's readers, and then uses whatever comes out,
 * since damage may show only when a thing is drawn, moved or touched. Each reader has a function
 * for its seeds, which are sound examples to start from, and one for its use. A use returns
 * whether the reader made something of the file. A refusal is an ordinary result, while a promise
 * broken after that ends the program through `check`. What outlives a case, such as a cache, is
 * cleared or loaded anew by the uses that depend on it.
 */
#include "tools/fuzz/FuzzedReaders.h"

#include <algorithm>
#include <cstdio>

#include "Classes/app/Base64.h"
#include "Classes/app/DataHelper.h"
#include "Classes/app/Progress.h"
#include "Classes/app/Settings.h"
#include "Classes/libs/runtimetool/tool_core/ToolManager.h"
#include "Classes/libs/runtimetool/tool_core/ToolPageControl.h"
#include "Classes/treatment/BQTool.h"
#include "engine/armature/Armature.h"
#include "engine/armature/RigCache.h"
#include "engine/assets/Field.h"
#include "engine/assets/FrameCache.h"
#include "engine/assets/TextureCache.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/render/Renderer.h"
#include "engine/scene/BitmapLabel.h"
#include "engine/scene/NineSliceSprite.h"
#include "engine/scene/Stage.h"
#include "engine/scene/TileMap.h"
#include "engine/scene/TrueTypeLabel.h"
#include "engine/storage/Files.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/Layout.h"
#include "tools/SceneTree.h"
#include "tools/fuzz/AssetKinds.h"
#include "tools/players/Player.h"

using namespace vx;
using namespace namespaceBQ;

namespace {

using Syntax = Mutator::Syntax;
using Texts = std::vector<std::string>;

constexpr Vec2 MIDDLE{320, 480};
/// Of a list that damage has made long, only so many are tried.
constexpr std::size_t MOST_TRIED = 12;

// Seeds

template <AssetKind kind>
Texts baked() {
    Texts seeds;
    for (const std::string& path : findAssets(kind)) seeds.push_back(files().read(path).value());
    return seeds;
}

Texts base64Seeds() {
    return {"NjA=", "LTIxNDc0ODM2NDg=", "NjNiZmY2MmFkNjY4YzEyNw==", "+/8A"};
}

// A map of 3 by 2, so each layer lists six cells. In the second layer some are 0, which stands for
// an empty cell. The tileset's picture is given by its full path, so it does not depend on where
// the map lies.
Texts mapSeeds() {
    return {R"(<map orientation="orthogonal" width="3" height="2" tilewidth="64" tileheight="32">
        <tileset firstgid="1"><image source=")" +
            files().getFullPath("UI/Vexal_Ui1.png") + R"("/></tileset>
        <layer><data encoding="csv">1,2,3,4,5,6</data></layer>
        <layer><data encoding="csv">0,0,2,0,1,0</data></layer></map>)"};
}

// The key comes from `Progress`, so the seed follows when that changes.
Texts storeSeeds() {
    return {std::string(R"({")") + Progress::COINS_KEY + R"(": "NjA=", "fae1fa5b6602": "OQ=="})"};
}

// Has a comment, character references of both forms, an entity and a CDATA section, so that damage
// can reach each of these.
Texts settingsSeeds() {
    return {
        R"(<?xml version="1.0" encoding="UTF-8"?><BQUserDefaultRoot><!-- note --><count>7</count>
        <share>0.5</share><coins>NjA=</coins><name>&#90;o&#xEB; &amp;<![CDATA[co]]></name>
        </BQUserDefaultRoot>)"};
}

// Uses

/// A broken promise ends the program as a crash would, which leaves the case behind.
void check(bool holds, const char* complaint) {
    if (holds) return;
    std::fprintf(stderr, "%s\n", complaint);
    std::abort();
}

void draw() {
    Player().step(Engine::Rasterise::Yes);
    renderer().finish();
}

// A null node, which a reader gives for a file it refuses, is reported as false and not added.
bool place(Node* node, Vec2 position = MIDDLE) {
    if (!node) return false;
    node->setPosition(position);
    stage().getRunningScene()->addChild(node);
    return true;
}

bool show(Node* node) {
    if (!place(node)) return false;
    draw();
    return true;
}

template <class T>
std::vector<T> firstFew(std::vector<T> list) {
    // A list of 20 keeps its first 12. With 12 or fewer, both ends are the same and nothing goes.
    list.erase(list.begin() + std::min(list.size(), MOST_TRIED), list.end());
    return list;
}

bool useBase64(const std::string& path) {
    const std::string bytes = base64_decode(files().read(path).value());
    const auto* start = reinterpret_cast<const unsigned char*>(bytes.data());
    // Compares bytes and not text, because damaged text may decode and yet be encoded differently
    // afterwards.
    check(base64_decode(base64_encode(start, bytes.size())) == bytes, "base64 changed some bytes");
    return !bytes.empty();
}

bool usePicture(const std::string& path) {
    // Otherwise a picture kept from an earlier case could be shown in place of this file.
    textures().clear();
    return show(Sprite::create(path));
}

bool useSheet(const std::string& path) {
    frames().clear();
    if (!frames().addSheet(path)) return false;
    // The names are taken from the file itself, so each frame tried is one that the sheet claims
    // to have. Each is shown plain and stretched.
    for (const auto& [name, description] : firstFew(Field::load(path)["frames"].members())) {
        place(Sprite::createWithFrameName(name));
        auto* stretched = make<NineSliceSprite>();
        stretched->setFrameName(name);
        stretched->setMiddle({{10, 10}, {20, 20}});
        stretched->setContentSize({200, 100});
        place(stretched);
    }
    draw();
    return true;
}

/// As the mini-games give one to what can be hit.
void addBody(Node& node) {
    node.setPhysicsBody(PhysicsBody::createBox(node.getContentSize(), {}, {.contact = ~0u}));
}

// Loads the rig, then plays its first movements on one figure while a second stands in the same
// place as an obstacle, so that their bodies touch.
bool useRig(const std::string& path) {
    rigs().clear();
    if (!rigs().load(path)) return false;
    const std::string name = Field::load(path)["name"].text();
    Armature* obstacle = Armature::create(name);
    check(place(obstacle), "a rig that loaded gave no armature");
    addBody(*obstacle);
    // The obstacle stays put, and only the figure can be pushed.
    obstacle->getPhysicsBody()->setDynamic(false);

    Armature* figure = Armature::create(name);
    place(figure);
    for (const Rig::Movement& movement : firstFew(rigs().find(name)->movements)) {
        constexpr float STEPS = 10;
        // Fits a movement into eight of the ten steps that follow, whatever its length. One of 4
        // seconds moves on by 0.5 a step. From 10 seconds up the pace stays at 1.25 a step, so a
        // movement of 30 gets no further than 12.5.
        figure->setSpeedScale(std::min(movement.duration, 10.0f) / STEP_SECONDS / (STEPS - 2));
        figure->play(movement.name);
        addBody(*figure);
        Player().wait(STEPS * STEP_SECONDS);
        // Contact may have moved the figure, so each movement starts from the middle again.
        figure->setPosition(MIDDLE);
    }
    draw();
    return true;
}

bool useLayout(const std::string& path) {
    Widget* root = loadLayout(path);
    if (!place(root, {})) return false;
    std::vector<Widget*> touchable = findAll<Widget>();
    // Shows every widget before any is touched, so that those the layout hides are tried too.
    for (Widget* widget : touchable) widget->setVisible(true);
    std::erase_if(touchable, [](Widget* widget) { return !widget->isTouchEnabled(); });
    Player player;
    for (Widget* widget : firstFew(touchable)) {
        player.tap(widget->getWorldBox().center());
        player.swipe(widget->getWorldBox().center(), {100, 900}, 2);
    }
    draw();
    return true;
}

bool useParticles(const std::string& path) {
    ParticleEffect::forgetFiles();
    if (!show(ParticleSystem::create(path))) return false;
    // Gives particles time to appear and change before the second drawing.
    Player().wait(0.9);
    draw();
    return true;
}

bool useBitmapFont(const std::string& path) {
    return show(BitmapLabel::create(path, "0123456789\n+-x"));
}

bool useTypeface(const std::string& path) {
    return show(TrueTypeLabel::create({.fontFile = path, .wrapWidth = 300, .outline = 3},
                                      "Are you sure, Zo\u00eb?\n0123456789"));
}

bool useMap(const std::string& path) {
    return show(TileMap::create(path));
}

// Builds a patient from the baked files, for the tools of a table to work on. The sheets are added
// before the armature that is to show their frames is made.
Armature* placePatient() {
    for (const std::string& sheet : findAssets(AssetKind::Sheet)) {
        if (sheet.starts_with("Levels/")) frames().addSheet(sheet);
    }
    rigs().load("Levels/Level1/level1_body_1/level1_body_1.ExportJson");
    Armature* patient = Armature::create("level1_body_1");
    place(patient);
    return patient;
}

// Builds a tray from the table, and drags and taps its first tools over a patient. The manager is
// registered with the scene before the tray is made and cleared at the end, as it is shared by all
// cases. The table counts as accepted when the tray has a tool.
bool useTable(const std::string& path) {
    Armature* patient = placePatient();
    ToolManager* manager = ToolManager::getInstance();
    manager->registerManager(stage().getRunningScene(), 0);
    ToolPageControl* tray = ToolPageControl::create(path, 300, {100, 200}, 20);
    stage().getRunningScene()->addChild(tray);
    Player player;
    for (Tool* tool : firstFew(tray->getTools())) {
        tool->setLogicTarget(patient);
        // A cast to a reference, so a tool of another type throws `std::bad_cast` and is not
        // skipped.
        dynamic_cast<BQTool&>(*tool).bindArmature(patient);
        // Taken before the swipe, which may move the tool. The tap afterwards goes to this same
        // spot.
        const Vec2 rest = tool->getWorldBox().center();
        player.swipe(rest, {rest.x, MIDDLE.y}, 4);
        player.wait(0.2);
        player.tap(rest);
    }
    player.swipe({600, 10}, {10, 10}, 3);
    draw();
    manager->clear(true);
    return !tray->getTools().empty();
}

bool useStore(const std::string& path) {
    store().reload();
    // A file set aside as `.damaged` is the sign of a refusal. Removing it both tells whether
    // there was one and keeps it from counting in the next case, so this has to follow the reload.
    const bool accepted = !std::filesystem::remove(path + ".damaged");
    show(TrueTypeLabel::create({.fontFile = "fonts/Vexal-ExtraBold.otf"}, Progress::getCoinText()));
    Progress::recordScore(2, 10);
    Progress::addCoins(10);
    // Read after the coins are added, and compared only with what is there after a reload. The
    // file may hold any balance, so none is expected in advance.
    const int balance = Progress::getCoins();
    store().reload();
    check(Progress::getCoins() == balance, "the balance was not saved");
    return accepted;
}

bool useSettings(const std::string& path) {
    DataHelper& settings = *DataHelper::getInstance();
    // The value is not used. The call has the settings read, which must happen before the
    // `.damaged` file is looked for.
    settings.getInt("count", 0);
    const bool accepted = !std::filesystem::remove(path + ".damaged");
    settings.getFloat("share", 0);
    readIntStringForKey("coins", 0, true);
    // Must hold even when the file was refused: a setting can be written and read back whatever
    // was there before.
    check(settings.setString("name", "new"), "a setting could not be saved");
    check(settings.getString("name", "") == "new", "a setting that was saved is not there");
    return accepted;
}

}  // namespace

// Built at the first call and kept, so the reference stays good. The syntax follows what a file
// contains and not its ending: sheets and particles end in `.plist` but are damaged as JSON. The
// store and the settings are not handed a path to read, so their rows also give the file's name.
const std::vector<FuzzedReader>& getFuzzedReaders() {
    static const std::vector<FuzzedReader> READERS = {
        {"table", Syntax::Text, baked<AssetKind::Table>, useTable},
        {"base64", Syntax::Bytes, base64Seeds, useBase64},
        {"png", Syntax::Png, baked<AssetKind::Png>, usePicture},
        {"jpeg", Syntax::Bytes, baked<AssetKind::Jpeg>, usePicture},
        {"sheet", Syntax::Json, baked<AssetKind::Sheet>, useSheet},
        {"rig", Syntax::Json, baked<AssetKind::Rig>, useRig},
        {"layout", Syntax::Json, baked<AssetKind::Layout>, useLayout},
        {"particles", Syntax::Json, baked<AssetKind::Particles>, useParticles},
        {"font", Syntax::Json, baked<AssetKind::BitmapFont>, useBitmapFont},
        {"typeface", Syntax::Bytes, baked<AssetKind::Typeface>, useTypeface},
        {"map", Syntax::Xml, mapSeeds, useMap},
        {"store", Syntax::Json, storeSeeds, useStore, "progress.json"},
        {"settings", Syntax::Xml, settingsSeeds, useSettings, "BQUserDefault.xml"},
    };
    return READERS;
}
