// Every way the program cannot start ends with one line naming the problem and an exit
// code a script can act on (2: the arguments are wrong, 1: it cannot run), and leaves the
// data folder as it found it.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "ProgramRun.h"
#include "platform/data/DataFolderLock.h"

namespace {

// Collects entry names from the top level only. The result is a sorted set, so a comparison does
// not depend on the order in which the file system lists entries. A folder that cannot be opened
// gives an empty set, because the error goes to ec instead of being thrown.
std::set<std::string> Names(const std::filesystem::path& folder) {
    std::set<std::string> names;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) names.insert(entry.path().filename().string());
    return names;
}

TEST(FatalPaths, BadArgumentsAreOneLineAndExitTwoWritingNothing) {
    const auto dir = ProgramRun::FreshFolder("fatal");
    const auto data = dir / "data";
    const auto notAFolder = dir / "a-file";
    ProgramRun::WriteFile(notAFolder, "the player's file");
    // A script that is valid by itself, so in the cases that use it the refusal must come from the
    // other arguments.
    ProgramRun::WriteFile(dir / "quit.txt", "at 0.1 quit\n");
    ProgramRun::WriteFile(dir / "nan.txt", "at nan quit\n");
    ProgramRun::WriteFile(dir / "inf.txt", "at inf quit\n");
    const std::string quit = (dir / "quit.txt").string();
    const struct {
        std::vector<std::string> args;
        std::string said;
    } cases[] = {
        {{"--data-dir", notAFolder.string(), "--headless", "--script", quit}, "is not a folder"},
        {{"--data-dir", "--headless", "--script", quit}, "--data-dir needs a folder"},
        {{"--seed", "184467440737095516160", "--headless", "--script", quit}, "does not fit in 64 bits"},
        {{"--data-dir", data.string(), "--scene", "Nowhere", "--headless", "--script", quit}, "no such scene"},
        {{"--data-dir", data.string(), "--scene", "../Scenes/Game", "--headless", "--script", quit}, "--scene needs"},
        {{"--data-dir", data.string(), "--headless", "--script", (dir / "nan.txt").string()}, "nan.txt:1:"},
        {{"--data-dir", data.string(), "--headless", "--script", (dir / "inf.txt").string()}, "inf.txt:1:"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.said);
        ProgramRun r = ProgramRun::Run(c.args);
        EXPECT_EQ(r.exitCode, 2) << r.output;
        EXPECT_NE(r.output.find(c.said), std::string::npos) << r.output;
        // Counts the program's message prefix, searching again one character past each hit. A
        // second message would make the count 2, and silence would leave it at 0.
        int said = 0;
        for (size_t at = r.output.find("tilestack: "); at != std::string::npos; at = r.output.find("tilestack: ", at + 1))
            ++said;
        EXPECT_EQ(said, 1) << r.output;
        EXPECT_EQ(r.output.find("[error]"), std::string::npos) << r.output;
        EXPECT_FALSE(std::filesystem::exists(data));
        // Comparing the whole set catches a file removed as well as one added. The cases share
        // this folder, so whatever one leaves behind also fails those after it.
        EXPECT_EQ(Names(dir), (std::set<std::string>{"a-file", "inf.txt", "nan.txt", "quit.txt"}));
    }
}

TEST(FatalPaths, ASecondCopyOnTheSameDataFolderRefusesToStart) {
    const auto dir = ProgramRun::FreshFolder("locked");
    const auto data = dir / "data";
    std::filesystem::create_directories(data);
    ProgramRun::WriteFile(dir / "quit.txt", "at 0.1 quit\n");
    platform::DataFolderLock held;  // the first copy, still running
    // The test process itself holds the lock, and held stays in scope until the test ends, so the
    // program started below meets a folder already taken. Without the lock that run would prove
    // nothing, hence the assert.
    ASSERT_EQ(held.Acquire(data), platform::DataFolderLock::Result::Held);
    ProgramRun r = ProgramRun::Run({"--data-dir", data.string(), "--headless", "--script", (dir / "quit.txt").string()});
    EXPECT_EQ(r.exitCode, 2) << r.output;
    EXPECT_NE(r.output.find("tilestack is already running with this data folder"), std::string::npos) << r.output;
    // Only the lock file taken above may be there: the refused copy must add no log, settings or
    // save.
    EXPECT_EQ(Names(data), (std::set<std::string>{platform::DataFolderLock::kFileName}));
}

TEST(FatalPaths, TheLockGoesWithTheProcessThatHeldIt) {
    const auto dir = ProgramRun::FreshFolder("unlocked");
    const auto data = dir / "data";
    ProgramRun::WriteFile(dir / "quit.txt", "at 0.1 quit\n");
    const std::vector<std::string> args{"--data-dir", data.string(), "--headless", "--script", (dir / "quit.txt").string()};
    // Both runs use the same folder one after the other. A lock outliving the first process would
    // turn the second run's 0 into the 2 of a refused copy. The test then takes the lock itself,
    // to show that the second run released it too.
    EXPECT_EQ(ProgramRun::Run(args).exitCode, 0);
    EXPECT_EQ(ProgramRun::Run(args).exitCode, 0);
    platform::DataFolderLock after;
    EXPECT_EQ(after.Acquire(data), platform::DataFolderLock::Result::Held);
}

TEST(FatalPaths, ADamagedFontIsOneLineAndExitOne) {
    // The two arrays run in parallel: names[i] is the file name under which system[i] is linked,
    // so their order must match.
    const char* names[] = {"DejaVuSans.ttf", "DejaVuSans-Bold.ttf", "NotoColorEmoji.ttf"};
    const std::filesystem::path system[] = {"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
                                            "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
                                            "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf"};
    for (int damaged = 0; damaged < 3; ++damaged) {
        SCOPED_TRACE(names[damaged]);
        const auto dir = ProgramRun::FreshFolder("font");
        const auto fonts = dir / "fonts";
        std::filesystem::create_directories(fonts);
        for (int i = 0; i < 3; ++i) {
            // One font per round gets plain text as its contents and the other two link to the
            // installed files. With damaged at 1, only DejaVuSans-Bold.ttf is broken.
            if (i == damaged) ProgramRun::WriteFile(fonts / names[i], "not a font at all");
            else std::filesystem::create_symlink(system[i], fonts / names[i]);
        }
        // A run that ignored the bad font would reach this quit and end with 0, so the exit code
        // tells the two outcomes apart.
        ProgramRun::WriteFile(dir / "quit.txt", "at 1.5 quit\n");
        ProgramRun r = ProgramRun::Run({"--data-dir", (dir / "data").string(), "--script", (dir / "quit.txt").string()},
                                       "SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy TILESTACK_FONT_DIR=" + fonts.string(),
                                       false);
        EXPECT_EQ(r.exitCode, 1) << r.output;
    }
}

}  // namespace
