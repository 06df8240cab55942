#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>

#include "Classes/app/AudioHelper.h"
#include "engine/storage/Files.h"
#include "tests/support/ClinicTest.h"
#include "tests/support/QuietVolumes.h"

using namespace vx;
namespace fs = std::filesystem;

namespace {

bool becomeNobody(std::initializer_list<fs::path> folders) {
    const passwd* nobody = getpwnam("nobody");
    if (!nobody) return false;
    const auto give = [&](const fs::path& path) {
        return lchown(path.c_str(), nobody->pw_uid, nobody->pw_gid) == 0;
    };
    for (const fs::path& folder : folders) {
        if (!give(folder)) return false;
        for (const auto& entry : fs::recursive_directory_iterator(folder)) {
            // The file that they must not read stays root's.
            if (entry.path().filename() != "BQUserDefault.xml" && !give(entry.path())) return false;
        }
    }
    return setgroups(0, nullptr) == 0 && setgid(nobody->pw_gid) == 0 && setuid(nobody->pw_uid) == 0;
}

class VolumesFile : public ClinicTest {
protected:
    /// From the launch to the title screen, where the music is turned down to a half.
    void playAndTurnDown() {
        start({.saveFolder = saves.path()});
        waitForTitle();
        EXPECT_THAT(files().read(file).value_or(""), testing::HasSubstr("<BQUserDefaultRoot/>"));
        AudioHelper::getInstance()->changeMusicVolume(0.5f);
    }

    /// Whatever was in the file's place is kept beside it, and the game saved its own.
    void expectSavedAndKept(const std::string& problem) {
        EXPECT_TRUE(log.has(file + " " + problem + ", and is now " + aside));
        EXPECT_THAT(files().read(file).value_or(""),
                    testing::HasSubstr("<BQKMOLUME>0.500000</BQKMOLUME>"));
    }

    /// Runs the body in a child process as somebody who is not root, and gives its exit status.
    /// The game's resources and save folder become theirs.
    int runAsAnotherUser(const std::function<void()>& body) {
        const fs::path resources = useOwnResources();
        const pid_t child = fork();
        if (child < 0) return -1;
        if (child == 0) {
            if (geteuid() == 0 && !becomeNobody({resources, saves.path()})) _exit(2);
            try {
                body();
            } catch (...) {
                _exit(3);
            }
            _exit(testing::Test::HasFailure() ? 1 : 0);
        }
        int status = 0;
        waitpid(child, &status, 0);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    TemporaryFolder saves;
    const std::string file = saves.path() / "BQUserDefault.xml";
    const std::string aside = file + ".damaged";
};

}  // namespace

TEST_F(VolumesFile, OneThatThePlayerCannotReadIsKeptAndTheVolumesAreSavedAgain) {
    std::ofstream(file) << QUIET_VOLUMES;
    fs::permissions(file, fs::perms::none);
    EXPECT_EQ(runAsAnotherUser([this] {
                  playAndTurnDown();
                  expectSavedAndKept("cannot be opened: Permission denied");
              }),
              0);
    std::error_code absent;
    fs::permissions(aside, fs::perms::owner_read, absent);
    EXPECT_EQ(files().read(aside), QUIET_VOLUMES);
    EXPECT_THAT(files().read(file).value_or(""),
                testing::HasSubstr("<BQKMOLUME>0.500000</BQKMOLUME>"));
}

TEST_F(VolumesFile, APipeInItsPlaceIsMovedAsideWithoutWaiting) {
    ASSERT_EQ(mkfifo(file.c_str(), 0600), 0);
    // Were the pipe opened, the launch would wait for a writer that never comes.
    alarm(60);
    playAndTurnDown();
    alarm(0);
    expectSavedAndKept("is a pipe");
    EXPECT_TRUE(fs::is_fifo(aside));
}
