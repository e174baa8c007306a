/*
 * Runs the demo game server as a console program until SIGINT or SIGTERM arrives. Defaults are set
 * first, the command line overwrites them in place, and only then do the two folders go into the
 * options from which the server is built. After printing its ports and addresses, the main thread
 * does nothing but wait; leaving main destroys the server.
 */
#include "demo/server/DemoServer.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <csignal>
#include <optional>

int main(int argc, char** argv)
{
    wuxia::demo::ServerOptions options{.gamePort = 8000, .webPort = 8080, .residents = wuxia::demo::kShippedResidents};
    std::string pack = WUXIA_PACK_FOLDER;
    std::string state = "wuxia-server-state";

    CLI::App app("The demo game server, for several clients on this machine.");
    app.option_defaults()->always_capture_default();
    app.add_option("--assets", pack, "The resource folder whose tables the clients use")->check(CLI::ExistingDirectory);
    app.add_option("--state", state, "Where accounts and uploaded logs are kept");
    app.add_option("--port", options.gamePort, "The game's port; 0 is any free one");
    app.add_option("--web-port", options.webPort, "The port of the server list and log uploads; 0 is any free one");
    app.add_option("--seed", options.seed, "Makes draws and drops repeatable");
    app.add_flag("--debug-money", options.debugMoney, "Honour the debug dialog's requests for money and levels");
    // The macro returns from main by itself on --help or a bad option, so nothing below runs then.
    CLI11_PARSE(app, argc, argv);
    options.packFolder = pack;
    options.stateFolder = state;

    // Blocked before the server's threads start, so that only the wait below takes them and everything gets saved.
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);

    // Being optional, the server can be built inside the try block and still live until main
    // returns.
    std::optional<wuxia::demo::DemoServer> running;
    try {
        running.emplace(options);
    } catch (const wuxia::demo::FolderInUse& taken) {
        fmt::print(stderr, "Cannot start: {}. Stop it, or give this one another folder with --state.\n", taken.what());
        return 1;
    }
    const wuxia::demo::DemoServer& server = *running;
    if (!server.listening()) {
        fmt::print(stderr, "Cannot listen on ports {} and {}.\n", options.gamePort, options.webPort);
        return 1;
    }
    fmt::print("game port {}\nupdateVersionWeb {}\nupdateLogWeb {}\n", server.gamePort(), server.serverListBase(),
               server.logUploadUrl());
    // Output to a pipe is buffered, so without the flush a program that started this one could
    // wait in vain for the ports.
    std::fflush(stdout);

    int received = 0;
    sigwait(&signals, &received);
}
