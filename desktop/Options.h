#pragma once

#include <filesystem>
#include <string>
#include <variant>

namespace wuxia::desktop {

struct Options {
    int width = 960;
    int height = 576;
    std::filesystem::path assetFolder;
    std::filesystem::path stateFolder;
    /// No resources were named: the demo pack is played, against a demo server in this process.
    bool playsDemo = true;
    bool verbose = false;
};

/// The program is to end without a window.
struct EarlyExit {
    int code = 0;
    std::string text; ///< The help or the version with code 0, otherwise one line about the mistake.
};

/// The folders come back absolute.
std::variant<Options, EarlyExit> parseOptions(int argc, const char* const* argv);

} // namespace wuxia::desktop
