/*
 * Turns the command line into checked options, or into an exit code and a text for the caller to
 * print. The defaults are filled in first, CLI11 overwrites those that were named, and the size
 * and the folders are checked once parsing has succeeded.
 */
#include "desktop/Options.h"

#include <CLI/CLI.hpp>

#include <cstdio>
#include <cstdlib>

namespace wuxia::desktop {
namespace {

namespace fs = std::filesystem;

constexpr int kUsageError = 2;
constexpr int kShortestSide = 160;
constexpr int kLongestSide = 8192;

// The trailing %c catches leftovers: "960x576" matches two fields and passes, "960x576a" matches
// three and fails. The limit of five characters keeps each number within an int, so "123456x576"
// stops at the 6, where an x should be. The options may have been written to even when this
// returns false.
bool readSize(const std::string& text, Options& options)
{
    const auto fits = [](int side) { return side >= kShortestSide && side <= kLongestSide; };
    char extra = 0;
    return std::sscanf(text.c_str(), "%5dx%5d%c", &options.width, &options.height, &extra) == 2 &&
           fits(options.width) && fits(options.height);
}

/// The demo pack, which the build writes beside the program's folder.
fs::path defaultAssetFolder()
{
    std::error_code ignored;
    // A program at /opt/wuxia/bin/wuxia gets /opt/wuxia/pack. If the link cannot be read, the
    // result is the relative path "pack".
    return fs::read_symlink("/proc/self/exe", ignored).parent_path().parent_path() / "pack";
}

fs::path defaultStateFolder()
{
    // An unset, empty or relative value falls through to the folder under HOME.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && fs::path(data).is_absolute())
        return fs::path(data) / "wuxia";
    const char* home = std::getenv("HOME");
    return fs::path(home ? home : ".") / ".local/share/wuxia";
}

} // namespace

std::variant<Options, EarlyExit> parseOptions(int argc, const char* const* argv)
{
    Options options{.assetFolder = defaultAssetFolder(), .stateFolder = defaultStateFolder()};
    std::string size = "960x576";

    CLI::App app("Plays the game in a window. The mouse is the finger and Esc the back key.", "wuxia");
    app.set_version_flag("--version", "wuxia " WUXIA_VERSION);
    app.add_option("--size", size, "The window's size")->type_name("WxH")->capture_default_str();
    app.add_option("--assets", options.assetFolder, "The resources; by default the demo, with its own server")
        ->type_name("DIR");
    app.add_option("--state-dir", options.stateFolder, "Settings, logs and downloads; by default $XDG_DATA_HOME/wuxia")
        ->type_name("DIR");
    app.add_flag("--verbose", options.verbose, "Print the debug log");

    // The requests for help and version derive from ParseError too, so their handlers have to come
    // before the general one.
    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        return EarlyExit{.text = app.help()};
    } catch (const CLI::CallForVersion&) {
        return EarlyExit{.text = app.version() + '\n'};
    } catch (const CLI::ParseError& error) {
        return EarlyExit{kUsageError, std::string(error.what()) + " (see --help)"};
    }

    // What counts is that the option was given, even if it names the default folder.
    options.playsDemo = app.count("--assets") == 0;
    if (!readSize(size, options))
        return EarlyExit{kUsageError, "--size takes a size such as 1280x720, not \"" + size + '"'};
    if (options.assetFolder.empty() || options.stateFolder.empty())
        return EarlyExit{kUsageError, "a folder's name cannot be empty"};
    // Ties relative names to the working directory of this moment, so a later change of it does
    // not move them.
    options.assetFolder = fs::absolute(options.assetFolder);
    options.stateFolder = fs::absolute(options.stateFolder);
    return options;
}

} // namespace wuxia::desktop
