// The installed manual page is written by hand from --help; this keeps the two from
// drifting apart: every option the program lists is described in the page, and the page
// names the per-user data folder that --help states.
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <sstream>

#include "e2e/ProgramRun.h"

namespace {

std::string ManPage() {
    std::ifstream in(std::string(TILESTACK_SOURCE_ASSETS) + "/../packaging/tilestack.6");
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// roff writes a dash in an option name as "\-".
std::string AsRoff(const std::string& option) {
    std::string out;
    for (char c : option) out += c == '-' ? std::string("\\-") : std::string(1, c);
    return out;
}

}  // namespace

TEST(ManPage, DescribesEveryOptionOfHelp) {
    const ProgramRun help = ProgramRun::Run({"--help"});
    ASSERT_EQ(help.exitCode, 0);
    const std::string page = ManPage();
    ASSERT_FALSE(page.empty()) << "packaging/tilestack.6 is missing";
    const std::regex option(R"(^  (--[a-z-]+))");
    int options = 0;
    std::istringstream lines(help.output);
    for (std::string line; std::getline(lines, line);) {
        std::smatch m;
        if (!std::regex_search(line, m, option)) continue;
        ++options;
        const std::string name = AsRoff(m[1]);
        const bool described = page.find(".B " + name + "\n") != std::string::npos ||
                               page.find(".BI " + name + " ") != std::string::npos;
        EXPECT_TRUE(described) << m[1] << " is not in the man page";
    }
    EXPECT_GE(options, 10) << help.output;
}

TEST(ManPage, NamesTheDataFolderThatHelpStates) {
    const ProgramRun help = ProgramRun::Run({"--help"});
    EXPECT_NE(help.output.find("$XDG_DATA_HOME/tilestack/tilestack/"), std::string::npos) << help.output;
    EXPECT_NE(ManPage().find("$XDG_DATA_HOME/tilestack/tilestack/"), std::string::npos);
}
