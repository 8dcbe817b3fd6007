// A set of files put into a folder as one, by several writers: all of them
// in place after the commit, and none of them, nor the temporary folder,
// after a failure or without a commit.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "animation/framefolder.h"

namespace fs = std::filesystem;

namespace {

constexpr int kFiles = 40;

class FrameFolderTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "framefolder-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir = pattern;
    }
    void TearDown() override { fs::remove_all(dir); }

    std::string path(const std::string& name) const { return (dir / name).string(); }
    // Every entry under the test's folder, hidden ones too, as relative paths.
    std::set<std::string> tree() const {
        std::set<std::string> names;
        for (const auto& entry : fs::recursive_directory_iterator(dir))
            names.insert(fs::relative(entry.path(), dir).string());
        return names;
    }
    static std::string contentOf(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }
    static std::string nameOf(int i) { return "f" + std::to_string(100 + i); }
    // Hands the files f100, f101, ... each holding its own name, to frames.
    static void addFiles(FrameFolder& frames) {
        for (int i = 0; i < kFiles; ++i) {
            const std::string name = nameOf(i);
            ASSERT_TRUE(frames.add(name, std::make_shared<const std::vector<std::uint8_t>>(name.begin(), name.end())));
        }
    }
    std::set<std::string> setIn(const std::string& folder) const {
        std::set<std::string> names{folder};
        for (int i = 0; i < kFiles; ++i) names.insert(folder + "/" + nameOf(i));
        return names;
    }

    fs::path dir;
};

TEST_F(FrameFolderTest, ANewFolderGetsTheWholeSet) {
    FrameFolder frames(path("new") + "/", 3);
    ASSERT_FALSE(frames.open());
    addFiles(frames);
    ASSERT_FALSE(frames.commit());
    EXPECT_EQ(tree(), setIn("new"));
    EXPECT_EQ(contentOf(path("new/f117")), "f117");
}

TEST_F(FrameFolderTest, AFolderThatExistsKeepsItsOwnFilesBesideTheSet) {
    fs::create_directory(dir / "old");
    std::ofstream(path("old/notes")) << "mine";
    FrameFolder frames(path("old"), 3);
    ASSERT_FALSE(frames.open());
    addFiles(frames);
    ASSERT_FALSE(frames.commit());
    std::set<std::string> expected = setIn("old");
    expected.insert("old/notes");
    EXPECT_EQ(tree(), expected);
    EXPECT_EQ(contentOf(path("old/f139")), "f139");
    EXPECT_EQ(contentOf(path("old/notes")), "mine");
}

TEST_F(FrameFolderTest, ASetLeftWithoutItsCommitLeavesNothing) {
    fs::create_directory(dir / "old");
    for (const char* folder : {"new", "old"}) {
        {
            FrameFolder frames(path(folder), 3);
            ASSERT_FALSE(frames.open());
            addFiles(frames);
        }
        EXPECT_EQ(tree(), std::set<std::string>{"old"}) << folder;
    }
}

// Files or folders that turn up while the set is written are not replaced:
// the commit fails, names them, and takes back what it had put in place.
TEST_F(FrameFolderTest, WhatTurnsUpMeanwhileIsNotReplaced) {
    fs::create_directory(dir / "old");
    {
        FrameFolder frames(path("old"), 3);
        ASSERT_FALSE(frames.open());
        addFiles(frames);
        std::ofstream(path("old/f120")) << "theirs";
        const auto failure = frames.commit();
        ASSERT_TRUE(failure);
        EXPECT_EQ(failure->path, path("old/f120"));
        EXPECT_EQ(failure->reason, "File exists");
    }
    EXPECT_EQ(tree(), (std::set<std::string>{"old", "old/f120"}));
    EXPECT_EQ(contentOf(path("old/f120")), "theirs");
    {
        FrameFolder frames(path("new"), 3);
        ASSERT_FALSE(frames.open());
        addFiles(frames);
        fs::create_directory(dir / "new");
        const auto failure = frames.commit();
        ASSERT_TRUE(failure);
        EXPECT_EQ(failure->path, path("new"));
    }
    EXPECT_EQ(tree(), (std::set<std::string>{"new", "old", "old/f120"}));
}

}  // namespace
