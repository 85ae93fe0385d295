#include "platform/data/AssetFolder.h"

#include <cstdlib>
#include <system_error>

namespace platform {
namespace {

// The running program's own file: /proc names it even when argv[0] is a bare name found on
// PATH; argv[0] serves where there is no /proc.
std::filesystem::path ProgramFile(const char* argv0) {
    std::error_code ec;
    std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (!ec && !self.empty()) return self;
    if (argv0 == nullptr || *argv0 == '\0') return {};
    return std::filesystem::weakly_canonical(std::filesystem::path(argv0), ec);
}

}  // namespace

std::vector<std::filesystem::path> AssetFolder::Candidates(const char* argv0) {
    std::vector<std::filesystem::path> out;
    if (const char* env = std::getenv("TILESTACK_ASSETS"); env != nullptr && *env != '\0') {
        out.emplace_back(env);
        return out;  // asked for by name: no quiet fallback to some other copy
    }
    const std::filesystem::path exe = ProgramFile(argv0).parent_path();
    if (!exe.empty()) {
        out.push_back(exe / "assets");
        // Installed: <prefix>/bin/tilestack reads <prefix>/share/tilestack, wherever the
        // prefix was moved to (a DESTDIR staging folder, a relocated package).
        out.push_back(exe.parent_path() / TILESTACK_INSTALL_DATADIR);
        out.push_back(exe.parent_path() / "assets");
    }
    out.emplace_back(TILESTACK_INSTALL_FULL_DATADIR);
    out.emplace_back(TILESTACK_SOURCE_ASSETS);
    return out;
}

std::filesystem::path AssetFolder::Find(const char* argv0, std::string* tried) {
    std::error_code ec;
    for (const std::filesystem::path& candidate : Candidates(argv0)) {
        if (std::filesystem::is_directory(candidate / "Scenes", ec)) return candidate;
        if (tried != nullptr) *tried += (tried->empty() ? "" : ", ") + candidate.string();
    }
    return {};
}

}  // namespace platform
