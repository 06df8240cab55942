/*
 * Checks how long the texture and frame caches keep things: what stays while it is used, pinned or
 * requested, what can be dropped, and what comes back on demand. The fixture writes one picture of
 * two squares and a sheet that names them "red" and "green". Background results are collected in
 * `delivered`, and memory is judged by the byte totals of `Texture` and `Texture::Pixels`, at four
 * bytes a pixel. Frames use textures, so the caches have to be emptied in that order.
 */
#include "engine/assets/DecodeLog.h"
#include "engine/assets/FrameCache.h"
#include "engine/assets/TextureCache.h"
#include "engine/scene/BitmapLabel.h"
#include "tests/support/DrawingTest.h"

using namespace vx;

class Caches : public DrawingTest {
protected:
    Caches() {
        writeSquares("sheet.png", {"rg"});
        writeFile("sheet.plist", R"({"texture": "sheet.png", "frames":
            {"red": {"rect": [0, 0, 10, 10]}, "green": {"rect": [10, 0, 10, 10]}}})");
    }

    // A failed load is recorded as well, as a null pointer. The list does not keep its textures
    // alive.
    void request(const std::string& path, const Ref* requester = nullptr) {
        textures().loadAsync(path, requester, [this](Texture* got) { delivered.push_back(got); });
    }

    // Frames go first: one that is still cached keeps its texture in use, and the texture would
    // survive the call.
    void dropUnused() {
        player.step();
        frames().removeUnused();
        textures().removeUnused();
    }

    std::vector<Texture*> delivered;
};

TEST_F(Caches, EveryBackgroundLoadCompletesOnceAndInOrder) {
    for (const char* path : {"sheet.png", "absent.png", "sheet.png"}) request(path);
    EXPECT_TRUE(delivered.empty());
    player.wait(0.1);
    Texture* texture = textures().load("sheet.png");
    // The absent file keeps its place between the two others as a null, and both requests for the
    // same path get the very texture that `load()` finds in the cache.
    EXPECT_EQ(delivered, (std::vector<Texture*>{texture, nullptr, texture}));
    EXPECT_EQ(log.missingAssets().size(), 1u);
}

TEST_F(Caches, ABackgroundLoadLetsItsPixelsGoOnceGlHasThemAndBeforeItsRequesterHears) {
    const std::size_t before = Texture::Pixels::getLiveBytes();
    std::optional<std::size_t> alive;
    textures().loadAsync("sheet.png", nullptr,
                         [&](Texture*) { alive = Texture::Pixels::getLiveBytes(); });
    player.step();
    ASSERT_TRUE(alive.has_value());
    // Measured inside the callback, so the decoded pixels must be gone before the requester is
    // told and not just by the end of the step.
    EXPECT_EQ(*alive, before);
}

TEST_F(Caches, ALoadNeverCompletesIntoARequesterThatIsGone) {
    RefPtr<Node> requester = Node::create();
    // With the step taken before the request, `requester` is what keeps the node alive, and
    // clearing it below ends the node while its load is under way.
    player.step();
    request("sheet.png", requester);
    requester = nullptr;
    player.wait(0.1);
    EXPECT_TRUE(delivered.empty());
}

TEST_F(Caches, APinnedTextureOutlivesItsUsers) {
    writePicture("other.png", 4, 4, WHITE);
    textures().load("sheet.png");
    textures().load("other.png");
    textures().pin("sheet.png");
    // Nothing uses either texture, so the pin alone makes the difference.
    dropUnused();
    EXPECT_NE(textures().find("sheet.png"), nullptr);
    EXPECT_EQ(textures().find("other.png"), nullptr);
}

TEST_F(Caches, PicturesSetAsideTakeNoMemoryAndAreShownAgainOnceRestored) {
    // Covers a picture that is on screen, one that is only cached and one that was never loaded;
    // the last must not gain a cache entry.
    const std::unordered_set<std::string> under{"under/red.png", "under/unused.png", "absent.png"};
    writeSquares("under/red.png", {"r"});
    writeSquares("under/unused.png", {"g"});
    writeSquares("other.png", {"b"});
    addAtOrigin(Sprite::create("under/red.png"));
    add(Sprite::create("other.png"))->setPosition({50, 50});
    textures().load("under/unused.png");
    player.step();
    const std::size_t shown = Texture::getTotalBytes();

    textures().setAside(under);
    for (const char* path : {"under/red.png", "under/unused.png"}) {
        ASSERT_NE(textures().find(path), nullptr) << path;
        EXPECT_TRUE(textures().find(path)->isSetAside()) << path;
    }
    EXPECT_EQ(textures().find("absent.png"), nullptr);
    EXPECT_FALSE(textures().find("other.png")->isSetAside());
    // Two pictures of 10 by 10 pixels at 4 bytes give up 800 bytes, while their cache entries
    // remain.
    EXPECT_EQ(Texture::getTotalBytes(), shown - 2 * 10 * 10 * 4);

    // Shown before it is restored, it draws nothing, and its file is not read.
    decodes().watchThisThread();
    EXPECT_TRUE(shows({{{50, 50}, BLUE}}));
    EXPECT_FALSE(shows({{{5, 5}, RED}}));
    EXPECT_TRUE(decodes().take().empty());
    EXPECT_EQ(Texture::getTotalBytes(), shown - 2 * 10 * 10 * 4);

    // Setting aside twice in a row is allowed, and the pictures can still be restored afterwards.
    textures().setAside(under);
    textures().restoreAsync();
    // A restore that comes after the next setting aside is left out.
    textures().setAside(under);
    player.wait(0.1);
    EXPECT_TRUE(textures().find("under/red.png")->isSetAside());

    int toldBack = 0;
    textures().restoreAsync(nullptr, [&] { ++toldBack; });
    // With something to restore, the callback waits until the pictures are back, and it comes once
    // for all of them.
    EXPECT_EQ(toldBack, 0);
    player.wait(0.1);
    EXPECT_EQ(toldBack, 1);
    for (const char* path : {"under/red.png", "under/unused.png"})
        EXPECT_FALSE(textures().find(path)->isSetAside()) << path;
    EXPECT_EQ(Texture::getTotalBytes(), shown);
    EXPECT_TRUE(shows({{{5, 5}, RED}}));
    textures().restoreAsync(nullptr, [&] { ++toldBack; });
    EXPECT_EQ(toldBack, 2) << "with nothing set aside, it is told at once";
}

TEST_F(Caches, ACachedTextureIsDeliveredLaterEvenIfTheUnusedAreDroppedMeanwhile) {
    const WeakPtr<Texture> texture = textures().load("sheet.png");
    request("sheet.png");
    // A cache hit is not delivered from inside the request either, so a requester can rely on
    // being called later.
    EXPECT_TRUE(delivered.empty());
    // The weak pointer does not count as a use; the pending request is what keeps the texture
    // through this call.
    textures().removeUnused();
    player.step();
    ASSERT_NE(texture.get(), nullptr);
    EXPECT_EQ(delivered, std::vector{texture.get()});
}

TEST_F(Caches, RegisteringAgainBringsBackWhatWasDroppedWithoutReadingTheSheet) {
    ASSERT_TRUE(frames().addSheet("sheet.plist"));
    Sprite* sprite = add(Sprite::createWithFrameName("red"));
    dropUnused();
    EXPECT_EQ(frames().find("green"), nullptr);

    // Emptied on purpose: reading the sheet again would now fail, so success shows that the cache
    // remembers its contents.
    writeFile("sheet.plist", "");
    ASSERT_TRUE(frames().addSheet("sheet.plist"));
    // The frame that the sprite still holds is taken up again instead of a second one being made,
    // whereas "green" had been dropped and is made anew.
    EXPECT_EQ(frames().find("red"), sprite->getFrame());
    sprite->removeFromParent();
    dropUnused();
    // With the sprite gone, nothing holds the frames or the picture. The sheet can still be
    // registered again, and its picture of 20 by 10 is then loaded afresh.
    EXPECT_EQ(Texture::getTotalBytes(), 0u);

    ASSERT_TRUE(frames().addSheet("sheet.plist"));
    add(Sprite::createWithFrameName("green"));
    EXPECT_TRUE(shows({{{2, 2}, GREEN}}));
    EXPECT_EQ(Texture::getTotalBytes(), 20u * 10 * 4);
}

TEST_F(Caches, RemovingASheetSparesTheNamesThatAnotherHasTakenAndWhatIsShown) {
    writeSquares("blue.png", {"b"});
    writeFile("other.plist",
              R"({"texture": "blue.png", "frames": {"green": {"rect": [0, 0, 10, 10]}}})");
    ASSERT_TRUE(frames().addSheet("sheet.plist"));
    ASSERT_TRUE(frames().addSheet("other.plist"));
    addAtOrigin(Sprite::createWithFrameName("red"));
    // "green" belongs to the other sheet by now and must stay, while "red" leaves the cache
    // although a sprite shows it. Removing a sheet that was never added does nothing.
    frames().removeSheet("sheet.plist");
    frames().removeSheet("absent.plist");
    EXPECT_EQ(frames().find("red"), nullptr);
    ASSERT_NE(frames().find("green"), nullptr);
    EXPECT_EQ(frames().find("green")->getTexture(), textures().find("blue.png"));
    // The sprite holds its own frame, so it is drawn as before.
    EXPECT_TRUE(shows({{{5, 5}, RED}}));
    ASSERT_TRUE(frames().addSheet("sheet.plist"));
    EXPECT_NE(frames().find("red"), nullptr);
}

TEST_F(Caches, TheSheetRegisteredLastWinsAName) {
    writeFile("other.plist",
              R"({"texture": "sheet.png", "frames": {"red": {"rect": [0, 0, 5, 5]}}})");
    for (const auto& [sheet, width] :
         {std::pair{"sheet.plist", 10}, {"other.plist", 5}, {"sheet.plist", 10}}) {
        ASSERT_TRUE(frames().addSheet(sheet));
        EXPECT_EQ(frames().get("red")->getSize().width, width);
    }
}

TEST_F(Caches, AFontsPictureCanBeDroppedOnceItsLastLabelIsGone) {
    writeFile("font.fnt", R"({"texture": "sheet.png", "lineHeight": 10,
        "glyphs": {"1": {"rect": [0, 0, 10, 10], "advance": 10}}})");
    ASSERT_NE(BitmapLabel::create("font.fnt", "1"), nullptr);
    // The label was never added to the scene, so nothing keeps the font's picture in use after
    // this.
    dropUnused();
    EXPECT_EQ(Texture::getTotalBytes(), 0u);
}

TEST_F(Caches, ASpriteKeepsItsPictureWhenTheNewOneIsMissing) {
    Sprite* sprite = Sprite::create("sheet.png");
    EXPECT_FALSE(sprite->setFile("absent.png"));
    EXPECT_FALSE(sprite->setFrameName("absent"));
    // Both failed changes leave the sprite as it was and cost one log line each.
    EXPECT_EQ(sprite->getTexture(), textures().load("sheet.png"));
    EXPECT_EQ(log.missingAssets().size(), 2u);
}
