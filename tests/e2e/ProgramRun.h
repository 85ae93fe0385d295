#pragma once
// Runs the built tilestack program with arguments, in a fresh data folder, and gives back
// its exit code and what it wrote; for end-to-end tests of the real executable.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <vector>

struct ProgramRun {
    int exitCode = -1;
    std::string output;  // stdout and stderr together

    static std::filesystem::path FreshFolder(const std::string& name) {
        auto dir = std::filesystem::temp_directory_path() / ("tilestack-e2e-" + name + "-" + std::to_string(::getpid()));
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        return dir;
    }

    static std::string Quote(const std::string& s) {
        std::string q = "'";
        for (char c : s) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
        return q + "'";
    }

    // `env` like "SDL_VIDEODRIVER=dummy"; arguments are quoted one by one.
    static ProgramRun Run(const std::vector<std::string>& args, const std::string& env = "", bool withStderr = true) {
        std::string cmd = env.empty() ? "" : env + " ";
        cmd += Quote(TILESTACK_BINARY);
        for (const auto& a : args) cmd += " " + Quote(a);
        cmd += withStderr ? " 2>&1" : " 2>/dev/null";
        ProgramRun r;
        if (FILE* p = ::popen(cmd.c_str(), "r")) {
            char buf[4096];
            size_t n;
            while ((n = std::fread(buf, 1, sizeof buf, p)) > 0) r.output.append(buf, n);
            const int status = ::pclose(p);
            r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        }
        return r;
    }

    static void WriteFile(const std::filesystem::path& file, const std::string& text) {
        std::ofstream(file) << text;
    }
};
