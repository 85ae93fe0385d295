/*
 * Runs the file helpers against real files, mostly in a temporary folder of the test's own: plain
 * and atomic writes, writes that reuse the start of an open file, folders, files kept aside and
 * leftover temporaries. Failures come from impossible paths or from a hook that WriteAtomic runs
 * before its rename; the hook throws, or kills a forked child. The hook, the data folder and the
 * change count belong to the whole process, so tests put back what they set, or set it only in the
 * child, and compare counts by difference.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <regex>

#include "platform/data/FileForReading.h"
#include "platform/data/Files.h"
#include "platform/TempFolder.h"

namespace {

namespace Files = platform::Files;
using tilestack_test::TempFolder;

TEST(FilesTest, WriteAndReadBackBinaryData) {
    TempFolder dir("files");
    // The length is given because the constructor from a plain C string would stop at the zero
    // byte: 5 + 1 + 4 + 1 + 4 = 15 bytes.
    std::string data("bytes\0with\xffzero", 15);
    // 27 bytes first, then 15 over them: without truncation the last 12 old bytes would still be
    // there.
    Files::WriteTruncate(dir / "a.bin", "a much longer first content");
    Files::WriteTruncate(dir / "a.bin", data);
    EXPECT_EQ(Files::ReadAll(dir / "a.bin"), data);
    Files::WriteAtomic(dir / "b.bin", data);
    EXPECT_EQ(Files::ReadAll(dir / "b.bin"), data);
    EXPECT_TRUE(Files::Exists(dir / "b.bin"));
    EXPECT_FALSE(Files::IsDirectory(dir / "b.bin"));
    EXPECT_TRUE(Files::IsDirectory(dir.Path()));
}

// A file that starts with the first bytes of the one it replaces: those bytes as the open
// file holds them, then the parts; the file it was kept from is the same after, even when
// it is the file replaced; a write into the kept file shows as a change.
TEST(FilesTest, AWriteAfterTheKeptStartOfAnOpenFileReplacesItInOneStep) {
    TempFolder dir("files");
    std::string old;
    // Counting numbers rather than one repeated letter, so a block copied from the wrong offset
    // shows as a difference.
    for (int i = 0; old.size() < (size_t{3} << 20); ++i) old += std::to_string(i) + ",";
    Files::WriteAtomic(dir / "save.bin", old);
    const platform::FileForReading source(dir / "save.bin");
    EXPECT_TRUE(source.Unchanged());
    // Nothing, a few bytes, exactly 1 MiB, all but the last byte, and everything. With 5 kept the
    // result is "0,1,2tailend".
    for (const size_t keep : {size_t{0}, size_t{5}, size_t{1} << 20, old.size() - 1, old.size()}) {
        Files::WriteAtomicAfter(dir / "new.bin", source, keep, [](const Files::WritePart& write) {
            write("tail");
            write("");
            write("end");
        });
        EXPECT_EQ(Files::ReadAll(dir / "new.bin"), old.substr(0, keep) + "tailend") << keep;
    }
    // Here the target is the path source was opened on, so the first 64 bytes must come from the
    // open file while its name passes to the new one.
    Files::WriteAtomicAfter(dir / "save.bin", source, 64, [](const Files::WritePart& write) { write("!"); });
    EXPECT_EQ(Files::ReadAll(dir / "save.bin"), old.substr(0, 64) + "!");
    std::string kept(old.size(), '\0');
    source.ReadAt(0, kept.data(), kept.size());
    EXPECT_EQ(kept, old) << "the open file keeps what it was opened on";

    Files::WriteAtomic(dir / "other.bin", old);
    const platform::FileForReading other(dir / "other.bin");
    Files::WriteTruncate(dir / "other.bin", old);  // the same bytes, written again in place
    // Size and content are equal, so Unchanged has to notice the write itself, not a difference in
    // the data.
    EXPECT_FALSE(other.Unchanged());
}

TEST(FilesTest, ErrorsNameThePathAndTheReason) {
    TempFolder dir("files");
    try {
        Files::ReadAll(dir / "missing.sav");
        FAIL();
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("missing.sav: No such file or directory"), std::string::npos) << e.what();
    }
    EXPECT_THROW(Files::WriteTruncate(dir / "no" / "folder.txt", "x"), std::runtime_error);
    EXPECT_THROW(Files::WriteAtomic(dir / "no" / "folder.txt", "x"), std::runtime_error);
    EXPECT_FALSE(Files::Exists(dir / "no"));
}

TEST(FilesTest, CreateDirectoriesMakesParents) {
    TempFolder dir("files");
    Files::CreateDirectories(dir / "Save/deep/er");
    Files::CreateDirectories(dir / "Save/deep/er");  // already there: nothing to do
    EXPECT_TRUE(Files::IsDirectory(dir / "Save/deep/er"));
    Files::WriteTruncate(dir / "plain", "x");
    EXPECT_THROW(Files::CreateDirectories(dir / "plain/sub"), std::runtime_error);
}

TEST(FilesTest, FailedAtomicWriteLeavesOldFileAndNoTemporary) {
    TempFolder dir("files");
    Files::WriteAtomic(dir / "s.json", "old");
    Files::SetAtomicWriteHookForTests([] { throw std::runtime_error("disk gone"); });
    EXPECT_THROW(Files::WriteAtomic(dir / "s.json", "new"), std::runtime_error);
    // Cleared before the checks, since the hook would make later atomic writes in this process
    // throw too.
    Files::SetAtomicWriteHookForTests({});
    EXPECT_EQ(Files::ReadAll(dir / "s.json"), "old");
    // Only s.json may be left in the folder; a forgotten temporary would make the count 2.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path()), {}), 1);
}

// Runs WriteAtomic in a child that dies by SIGKILL at the hook when `killBeforeRename`.
int WriteInChild(const std::filesystem::path& file, const std::string& data, bool killBeforeRename) {
    // SIGKILL cannot be caught, so the write runs in a fork and the test process survives. The
    // hook set there changes only the child's copy of memory.
    pid_t child = fork();
    if (child == 0) {
        if (killBeforeRename) Files::SetAtomicWriteHookForTests([] { ::kill(::getpid(), SIGKILL); });
        try {
            Files::WriteAtomic(file, data);
        } catch (...) {
            // _exit leaves without the exit handlers and stdio buffers inherited from the parent,
            // and keeps the child from going on into the remaining tests. 3 tells a throw from
            // success.
            _exit(3);
        }
        _exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return status;
}

TEST(FilesTest, ProcessKilledBeforeRenameLeavesTheOldFileWhole) {
    TempFolder dir("files");
    const std::string oldData(100000, 'o'), newData(200000, 'n');
    Files::WriteAtomic(dir / "GameData.sav", oldData);

    int status = WriteInChild(dir / "GameData.sav", newData, true);
    ASSERT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(WTERMSIG(status), SIGKILL);
    EXPECT_EQ(Files::ReadAll(dir / "GameData.sav"), oldData);

    status = WriteInChild(dir / "GameData.sav", newData, false);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(Files::ReadAll(dir / "GameData.sav"), newData);
}

TEST(FilesTest, KeepAsideNeverOverwritesAndKeepsTheBytes) {
    TempFolder dir("files");
    std::vector<std::filesystem::path> kept;
    for (int i = 0; i < 3; ++i) {
        Files::WriteTruncate(dir / "settings.json", "copy " + std::to_string(i));
        kept.push_back(Files::KeepAside(dir / "settings.json", "damaged"));
        EXPECT_FALSE(Files::Exists(dir / "settings.json"));
    }
    // Two keeps may get the same digits; the optional last number then tells them apart, as in
    // settings.json.damaged-12345678-123456-1.
    const std::regex name(R"(settings\.json\.damaged-\d{8}-\d{6}(-\d+)?)");
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(std::regex_match(kept[i].filename().string(), name)) << kept[i];
        EXPECT_EQ(kept[i].parent_path(), dir.Path());
        // Read only after all three moves, so a later one overwriting an earlier one would show.
        EXPECT_EQ(Files::ReadAll(kept[i]), "copy " + std::to_string(i));
    }
    EXPECT_THROW(Files::KeepAside(dir / "settings.json", "damaged"), std::runtime_error);
}

TEST(FilesTest, DataFolderIsWhatWasSet) {
    auto before = Files::DataFolder();
    Files::SetDataFolder("/tmp/tilestack-data");
    EXPECT_EQ(Files::DataFolder(), std::filesystem::path("/tmp/tilestack-data"));
    Files::SetDataFolder(before);
}

}  // namespace

TEST(FilesTest, StaleTemporariesOfAKilledWriteAreRemovedButNotOurOwnOrOthers) {
    TempFolder dir("files");
    const auto file = dir.Path() / "settings.json";
    // Temporaries are named by the target file, the writing process and a number; the process id
    // is what marks this one as ours.
    const std::string mine = ".settings.json.tmp-" + std::to_string(::getpid()) + "-1";
    for (const std::string name : {".settings.json.tmp-1-0", ".settings.json.tmp-99999-7", mine.c_str(),
                                   ".GameData.sav.tmp-1-0", "settings.json"})
        Files::WriteTruncate(dir.Path() / name, "x");
    EXPECT_EQ(Files::RemoveStaleTemporaries(file), 2);
    EXPECT_FALSE(Files::Exists(dir.Path() / ".settings.json.tmp-1-0"));
    EXPECT_TRUE(Files::Exists(dir.Path() / mine));                    // a write of ours under way
    EXPECT_TRUE(Files::Exists(dir.Path() / ".GameData.sav.tmp-1-0"));  // another file's
    EXPECT_TRUE(Files::Exists(file));
    EXPECT_EQ(Files::RemoveStaleTemporaries(dir.Path() / "missing" / "x.json"), 0);
}

namespace {

// The browser build copies the data folder to its storage when this count moves: every
// finished write and move counts, a failed one does not.
TEST(FilesTest, ChangesMadeCountsFinishedWritesOnly) {
    TempFolder dir("files");
    // Earlier tests may have moved the count as well, so only the difference means something.
    const uint64_t before = platform::Files::ChangesMade();
    platform::Files::WriteAtomic(dir / "a.txt", "one");
    platform::Files::WriteTruncate(dir / "b.txt", "two");
    EXPECT_EQ(platform::Files::ChangesMade(), before + 2);
    EXPECT_THROW(platform::Files::WriteAtomic(dir / "missing" / "c.txt", "three"), std::exception);
    EXPECT_THROW(platform::Files::WriteTruncate(dir / "missing" / "d.txt", "four"), std::exception);
    EXPECT_EQ(platform::Files::ChangesMade(), before + 2);
    platform::Files::KeepAside(dir / "a.txt", "damaged");
    EXPECT_EQ(platform::Files::ChangesMade(), before + 3);
}

}  // namespace
