/*
 * Tries the file helpers on real files in a temporary folder that belongs to the fixture. Paths
 * are built with at, files with write, and results are checked through std::filesystem so that the
 * helpers do not vouch for themselves. The cases lean towards what can go wrong: missing parents,
 * files where a directory is expected, and symbolic links.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "Classes/libs/FileUtility.h"
#include "Classes/services/PWXInternalLibManager.h"
#include "tools/TemporaryFolder.h"

namespace {

namespace fs = std::filesystem;

class FileUtilityTest : public testing::Test {
protected:
    fs::path at(const std::string& path) const { return folder.path() / path; }

    // Creates the missing parents first, since opening a stream does not, and replaces whatever
    // the file held.
    fs::path write(const std::string& path) const {
        fs::create_directories(at(path).parent_path());
        std::ofstream(at(path)) << "content";
        return at(path);
    }

    TemporaryFolder folder;
};

TEST_F(FileUtilityTest, CreatingADirectoryIsTrueOnlyWhenOneIsThere) {
    EXPECT_TRUE(FileUtility::createDirectory(at("new")));
    EXPECT_TRUE(FileUtility::createDirectory(at("new")));
    // Only the last part of a path is created, so a missing parent makes it fail.
    EXPECT_FALSE(FileUtility::createDirectory(at("no/parent")));
    EXPECT_FALSE(FileUtility::createDirectory(write("file")));
    EXPECT_FALSE(PWXInternalLibManager::getInstance()->createDirectory(at("file")));
}

TEST_F(FileUtilityTest, CreatingAFileEmptiesIt) {
    EXPECT_TRUE(FileUtility::createFile(write("file")));
    EXPECT_TRUE(FileUtility::isFileExist(at("file")));
    EXPECT_EQ(fs::file_size(at("file")), 0u);
    for (const std::string& path : {std::string(), at("no/parent").string()}) {
        EXPECT_FALSE(FileUtility::createFile(path));
        EXPECT_FALSE(FileUtility::isFileExist(path));
    }
}

TEST_F(FileUtilityTest, PathsAreSplitAndJoinedWhateverTheirLength) {
    EXPECT_EQ(FileUtility::getFileDirectory("ab/c/d"), "ab/c");
    EXPECT_EQ(FileUtility::getFileDirectory("ab/c"), "ab");
    // A slash among the first two characters does not split the path: in "a/bc" it is at index 1
    // and the whole comes back, while "ab/c" above has it at index 2 and gives "ab".
    for (const char* whole : {"", "abc", "/abc", "a/bc"}) {
        EXPECT_EQ(FileUtility::getFileDirectory(whole), whole);
    }
    // Long enough to be cut short by a path buffer of the usual fixed size.
    const std::string longName(5000, 'n');
    EXPECT_EQ(FileUtility::get_file_path("dir", longName), "dir/" + longName);
    EXPECT_EQ(FileUtility::get_file_path("dir/", "name"), "dir/name");
}

TEST_F(FileUtilityTest, RemovingEmptiesADirectoryAndFollowsNoLink) {
    write("top/file");
    write("top/below/deeper/file");
    write("outside/file");
    fs::create_directory_symlink(at("outside"), at("top/link"));
    EXPECT_FALSE(FileUtility::is_dir(at("top/link")));
    EXPECT_FALSE(FileUtility::is_file(at("top/link")));

    EXPECT_TRUE(FileUtility::removeDir(at("top")));
    // The directory itself stays, and so does the link, because it counts as neither file nor
    // directory; the nested directories are gone.
    EXPECT_EQ(std::vector<fs::path>(fs::directory_iterator(at("top")), {}),
              std::vector{at("top/link")});
    EXPECT_TRUE(FileUtility::is_file(at("outside/file")));

    EXPECT_TRUE(FileUtility::removeDir(at("outside/file")));
    EXPECT_FALSE(fs::exists(at("outside/file")));
}

TEST_F(FileUtilityTest, RemovingIsFalseWhenASubdirectoryStaysAndStillRemovesTheRest) {
    write("top/file");
    write("top/below/file");
    // The link stays behind, so top/below is not empty and cannot be removed. That makes the
    // result false, but the files around it must still go.
    fs::create_symlink(at("nowhere"), at("top/below/link"));
    EXPECT_FALSE(FileUtility::removeDir(at("top")));
    EXPECT_FALSE(fs::exists(at("top/file")));
    EXPECT_FALSE(fs::exists(at("top/below/file")));
}

}  // namespace
