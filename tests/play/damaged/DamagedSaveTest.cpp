/*
 * Puts something unusable where a save file, or the draft of its next save, belongs, then launches
 * the game and checks that it plays, saves afresh and moves the object aside. Both kinds of save
 * are crossed with a table of damages, where each damage pairs a closure that makes it with one
 * that recognises it after the move. The test body holds the order: make the damage, launch, save
 * and read back, then inspect the log and what was kept.
 */
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "Classes/app/AudioHelper.h"
#include "Classes/app/DataHelper.h"
#include "Classes/app/Progress.h"
#include "engine/storage/Files.h"
#include "engine/storage/KeyValueStore.h"
#include "tests/support/ClinicTest.h"
#include "tests/support/FileRights.h"
#include "tests/support/QuietVolumes.h"

using namespace vx;
namespace fs = std::filesystem;

namespace {

/// One of the game's two save files.
struct SaveKind {
    std::string file;
    std::string sound;     ///< What the game itself would have saved.
    std::string nested;    ///< Deeper than any reader should follow.
    std::string rootless;  ///< Of the right language, but holding nothing.
    /// Saves something new, as the game does, and reads it back as the next run would.
    void (*saveAndReadBack)();
};

// Read properly, this gives 25 coins where a fresh start gives sixty, so the balance alone tells
// whether the file was used.
const std::string SOUND_PROGRESS = std::string(R"({")") + Progress::COINS_KEY + R"(": "MjU=", ")" +
                                   Progress::FIRST_RUN_KEY + R"(": "MQ=="})";

std::string repeated(std::string_view piece, int times) {
    std::string text;
    for (int n = 0; n < times; ++n) text += piece;
    return text;
}

// At seven bytes a level both nested texts come to about 700,000 bytes, far below the 65 MiB of
// the oversized case, so depth is what they try.
constexpr int DEEP = 100'000;

// Must stay below SOUND_PROGRESS: globals of one file are initialised from top to bottom, and this
// one copies that string.
const SaveKind PROGRESS{
    .file = "progress.json",
    .sound = SOUND_PROGRESS,
    .nested = repeated(R"({"a": )", DEEP) + "1" + repeated("}", DEEP),
    .rootless = " \n",
    .saveAndReadBack =
        [] {
            // A fresh start has sixty coins.
            Progress::addCoins(10);
            // Without the reload the balance could come from memory, and a save that never reached
            // the disk would pass.
            store().reload();
            EXPECT_EQ(Progress::getCoins(), 70);
        },
};

const SaveKind VOLUMES{
    .file = "BQUserDefault.xml",
    .sound = QUIET_VOLUMES,
    .nested = repeated("<a>", DEEP) + repeated("</a>", DEEP),
    .rootless = "<?xml version=\"1.0\"?>\n<!-- no settings -->\n",
    .saveAndReadBack =
        [] {
            // A half is neither the fallback of 1 given below nor the 0.25 that QUIET_VOLUMES
            // holds, so reading it proves the change was stored.
            AudioHelper::getInstance()->changeMusicVolume(0.5f);
            EXPECT_EQ(DataHelper::getInstance()->getFloat("BQKMOLUME", 1), 0.5f);
        },
};

/// Something in the place of a save file, or of the draft that its next save is written to.
struct Damage {
    std::string name;
    // When set, the path is the save's name with ".new" added, and no save file is there at
    // launch.
    bool atDraft;
    /// Puts it at the path.
    std::function<void(const SaveKind& kind, const fs::path& path)> make;
    /// What was moved aside is what was there.
    std::function<void(const SaveKind& kind, const fs::path& aside)> expectKept;
};

void write(const fs::path& path, const std::string& bytes) {
    // The unnamed stream closes at the end of the statement, so the bytes are in the file before
    // the launch.
    std::ofstream(path, std::ios::binary) << bytes;
}

std::string readBack(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

/// A file that holds these bytes, made of the kind's own.
Damage holding(std::string name, std::function<std::string(const SaveKind&)> bytes) {
    // The closure runs twice, to plant the bytes and to compare them later, so it must give the
    // same bytes each time for the same kind.
    return {
        std::move(name),
        false,
        [bytes](const SaveKind& kind, const fs::path& path) { write(path, bytes(kind)); },
        [bytes](const SaveKind& kind, const fs::path& aside) {
            EXPECT_EQ(readBack(aside), bytes(kind));
        },
    };
}

// An ordinary open of a pipe for reading blocks until a writer comes, so a launch that opened this
// one would hang until the test's alarm. There are no bytes to compare, so only the type is
// checked.
Damage pipeAt(std::string name, bool atDraft) {
    return {
        std::move(name),
        atDraft,
        [](const SaveKind&, const fs::path& path) { ASSERT_EQ(mkfifo(path.c_str(), 0600), 0); },
        [](const SaveKind&, const fs::path& aside) { EXPECT_TRUE(fs::is_fifo(aside)); },
    };
}

Damage folderAt(std::string name, bool atDraft) {
    return {
        std::move(name),
        atDraft,
        [](const SaveKind& kind, const fs::path& path) {
            fs::create_directory(path);
            // With a file inside, the folder cannot be removed by a plain rmdir, and the file
            // shows later that the folder was moved whole.
            write(path / "inside", kind.sound);
        },
        [](const SaveKind& kind, const fs::path& aside) {
            EXPECT_EQ(readBack(aside / "inside"), kind.sound);
        },
    };
}

/// A link to a name in the same folder. When `loop` is set, that name is a link back to this one.
Damage linkAt(std::string name, bool atDraft, bool loop) {
    static const std::string TARGET = "elsewhere";
    return {
        std::move(name),
        atDraft,
        [loop](const SaveKind&, const fs::path& path) {
            fs::create_symlink(TARGET, path);
            // Both targets are relative: progress.json leads to elsewhere, which leads back to
            // progress.json. The later check reads the link's own text without following it, so it
            // works for a loop or a missing target.
            if (loop) fs::create_symlink(path.filename(), path.parent_path() / TARGET);
        },
        [](const SaveKind&, const fs::path& aside) { EXPECT_EQ(fs::read_symlink(aside), TARGET); },
    };
}

const std::vector<Damage> DAMAGES = {
    holding("Empty", [](const SaveKind&) { return std::string(); }),
    holding("Truncated",
            [](const SaveKind& kind) { return kind.sound.substr(0, kind.sound.size() / 2); }),
    holding("Binary",
            [](const SaveKind&) {
                std::string bytes;
                // 7919 is odd, so each run of 256 steps gives every byte value once, starting 0,
                // 239, 222; the 4096 bytes hold sixteen such runs.
                for (int n = 0; n < 4096; ++n) bytes += static_cast<char>(n * 7919 % 256);
                return bytes;
            }),
    holding("DeeplyNested", [](const SaveKind& kind) { return kind.nested; }),
    holding("ANulInside",
            [](const SaveKind& kind) {
                std::string bytes = kind.sound;
                // In the progress file this lands inside the last quoted value, just before its
                // closing quote, so the text around the NUL is still well formed.
                bytes.insert(bytes.size() - 2, 1, '\0');
                return bytes;
            }),
    holding("NoRoot", [](const SaveKind& kind) { return kind.rootless; }),
    {
        "LargerThanAnyReadFile",
        false,
        [](const SaveKind& kind, const fs::path& path) {
            write(path, kind.sound);
            // Growing the file fills it with zero bytes after the sound text, up to 68,157,440
            // bytes, so its start alone would look like a good save.
            fs::resize_file(path, 65 << 20);
        },
        [](const SaveKind& kind, const fs::path& aside) {
            EXPECT_EQ(fs::file_size(aside), 65u << 20);
            // Only the front is read back. If the read falls short, the remaining NULs make the
            // comparison fail.
            std::string start(kind.sound.size(), '\0');
            std::ifstream(aside, std::ios::binary).read(start.data(), std::ssize(start));
            EXPECT_EQ(start, kind.sound);
        },
    },
    {
        "Unreadable",
        false,
        [](const SaveKind& kind, const fs::path& path) {
            write(path, kind.sound);
            fs::permissions(path, fs::perms::none);
            // Root can open a file of any mode, so for root the missing permissions alone would be
            // no damage.
            obeyFilePermissions();
        },
        [](const SaveKind& kind, const fs::path& aside) {
            // A rename keeps the mode, so the right to read has to be given back before the bytes
            // can be compared.
            fs::permissions(aside, fs::perms::owner_read);
            EXPECT_EQ(readBack(aside), kind.sound);
        },
    },
    linkAt("LinkLoop", false, true),
    linkAt("LinkToNothing", false, false),
    pipeAt("Pipe", false),
    folderAt("Folder", false),
    pipeAt("PipeAtTheDraft", true),
    folderAt("FolderAtTheDraft", true),
    linkAt("LinkToNothingAtTheDraft", true, false),
    linkAt("LinkLoopAtTheDraft", true, true),
};

// GoogleTest finds this overload through the argument's type and prints the short name instead of
// the object's raw bytes.
void PrintTo(const SaveKind& kind, std::ostream* out) {
    *out << kind.file;
}

void PrintTo(const Damage& damage, std::ostream* out) {
    *out << damage.name;
}

class DamagedSave : public ClinicTest,
                    public testing::WithParamInterface<std::tuple<SaveKind, Damage>> {
protected:
    TemporaryFolder saves;
};

}  // namespace

TEST_P(DamagedSave, IsKeptAsideAndTheGameSavesAfresh) {
    // Long enough for a launch under the sanitizers; a launch that waits on the file ends the test.
    constexpr unsigned MOST_SECONDS = 120;
    const auto& [kind, damage] = GetParam();
    const std::string file = saves.path() / kind.file;
    const std::string damaged = damage.atDraft ? file + ".new" : file;
    const std::string aside = damaged + ".damaged";
    // With the first name taken, progress.json must go to progress.json.damaged2, and this older
    // copy must survive unchanged.
    write(aside, "an earlier damaged copy");
    damage.make(kind, damaged);

    // By default the alarm's signal ends the process even while it is blocked in a system call. It
    // also covers the save, because a damaged draft is in the way only then.
    alarm(MOST_SECONDS);
    start({.saveFolder = saves.path()});
    waitForTitle();
    kind.saveAndReadBack();
    // A pending alarm would otherwise go off in a later test of the same process.
    alarm(0);

    // The space after the path keeps out longer names that begin with it, such as the draft's.
    const std::vector<std::string> lines = log.linesWith(damaged + " ");
    ASSERT_EQ(lines.size(), 1u) << "the one line that says what was wrong";
    EXPECT_THAT(lines[0], testing::EndsWith(", and is now " + aside + "2"));
    EXPECT_EQ(readBack(aside), "an earlier damaged copy");
    damage.expectKept(kind, aside + "2");
}

// Gives names such as ProgressEmpty and VolumesPipe. The file names cannot serve, since GoogleTest
// allows no dot in a test name.
std::string caseName(const testing::TestParamInfo<DamagedSave::ParamType>& info) {
    const std::string kind =
        std::get<SaveKind>(info.param).file == PROGRESS.file ? "Progress" : "Volumes";
    return kind + std::get<Damage>(info.param).name;
}

INSTANTIATE_TEST_SUITE_P(, DamagedSave,
                         testing::Combine(testing::Values(PROGRESS, VOLUMES),
                                          testing::ValuesIn(DAMAGES)),
                         caseName);

using SaveLink = ClinicTest;

// A link is not damage in itself: 25 coins and a volume of 0.25 can only come from the linked
// files, as the fallbacks are 60 and 1.
TEST_F(SaveLink, ThatLeadsToAFileIsReadThroughIt) {
    const TemporaryFolder saves;
    const TemporaryFolder elsewhere;
    write(elsewhere.path() / "progress", SOUND_PROGRESS);
    write(elsewhere.path() / "volumes", QUIET_VOLUMES);
    fs::create_symlink(elsewhere.path() / "progress", saves.path() / "progress.json");
    fs::create_symlink(elsewhere.path() / "volumes", saves.path() / "BQUserDefault.xml");
    start({.saveFolder = saves.path()});
    waitForTitle();
    EXPECT_EQ(Progress::getCoins(), 25);
    EXPECT_EQ(DataHelper::getInstance()->getFloat("BQKMOLUME", 1), 0.25f);
    EXPECT_FALSE(log.has("damaged"));
}
