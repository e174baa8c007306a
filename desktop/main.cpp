/*
 * Takes the program from its arguments to its exit code. parseOptions() either ends it early or
 * gives the options to play(), which opens the window, starts the demo server if the demo is
 * played, starts the game and stays in the main loop until the end. What goes wrong on the way
 * comes back as text, which leave() prints.
 */
#include "desktop/LocalServer.h"
#include "desktop/MainLoop.h"
#include "desktop/Options.h"

#include <cstdio>
#include <cstdlib>

namespace wuxia::desktop {
namespace {

/// Nothing after an orderly end; otherwise why the game could not start.
std::optional<std::string> play(const Options& options)
{
    std::error_code error;
    // With an error code this does not throw, and a folder that cannot be examined counts as
    // absent.
    if (!std::filesystem::is_directory(options.assetFolder, error))
        return "no resource folder at " + options.assetFolder.string() + " (name one with --assets)";
    // The call also returns false for a folder that was there already, so only the error code
    // tells of a failure.
    if (std::filesystem::create_directories(options.stateFolder, error); error)
        return "cannot create " + options.stateFolder.string() + ": " + error.message();

    // Without a sound card, OpenAL's kernel back ends fill the terminal with complaints.
    if (!std::filesystem::exists("/dev/snd", error))
        setenv("ALSOFT_DRIVERS", "-alsa,-oss,-port,-sndio,", false);

    Window window;
    if (auto failure = window.open(options.width, options.height))
        return failure;

    hostApi::Launch launch{.assetFolders = {options.assetFolder},
                           .stateFolder = options.stateFolder,
                           .surface = window.surfaceSize(),
                           .verbose = options.verbose};
    // Declared outside the block below, so that the server lives as long as the game that talks to
    // it.
    std::optional<LocalServer> server;
    if (options.playsDemo) {
        try {
            server.emplace(options.assetFolder, options.stateFolder);
        } catch (const demo::FolderInUse& taken) {
            return std::string("the demo server could not start: ") + taken.what();
        }
        if (!server->isReady())
            return "the demo server could not start";
        // Goes in front so that its configuration.plist is found before the pack's.
        launch.assetFolders.insert(launch.assetFolders.begin(), server->settingsFolder());
    }

    DesktopHost host(window, options.stateFolder);
    if (auto failure = hostApi::start(launch, host))
        return failure;
    hostApi::setAppInfo("wuxia", "org.wuxia.desktop", "1.0", 1);
    MainLoop(window, host).run();
    // The game is stopped while the host, the server and the window still exist; they go when this
    // function returns, the window last.
    hostApi::stop();
    return std::nullopt;
}

// Text that was asked for goes to the standard output, a mistake to the standard error stream
// behind the program's name.
int leave(const EarlyExit& exit)
{
    if (exit.code == EXIT_SUCCESS)
        std::fputs(exit.text.c_str(), stdout);
    else
        std::fprintf(stderr, "wuxia: %s\n", exit.text.c_str());
    return exit.code;
}

} // namespace
} // namespace wuxia::desktop

int main(int argc, char** argv)
{
    using namespace wuxia::desktop;

    const auto parsed = parseOptions(argc, argv);
    if (const auto* exit = std::get_if<EarlyExit>(&parsed))
        return leave(*exit);
    const std::optional<std::string> failure = play(std::get<Options>(parsed));
    // By now play() has returned and its window is closed, so the message does not appear behind
    // it.
    return failure ? leave({EXIT_FAILURE, *failure}) : EXIT_SUCCESS;
}
