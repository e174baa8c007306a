/*
 * Builds the resource pack into an output folder, or with --sheet writes a contact sheet of its
 * sources as one picture. The world is written first, because the pictures it names are read as
 * one more source. Errors in the sources end the run before anything is written; otherwise the
 * jobs made from them and the world's own files go to the store in a single list.
 */
#include "demo/pack/output/Jobs.h"
#include "demo/pack/world/World.h"

#include <fmt/format.h>

#include <cstdlib>
#include <set>

namespace wuxia::demo {

namespace {

namespace fs = std::filesystem;

constexpr std::string_view kUsage = "usage: wuxia-pack demo/pack OUTPUT-FOLDER\n"
                                    "       wuxia-pack demo/pack --sheet FILTER SHEET.png\n";

std::vector<SourceFile> filesIn(const fs::path& folder)
{
    std::error_code ignored;
    std::vector<SourceFile> files;
    // Directory order is unspecified, so the set sorts the paths, on which toolHash depends. A
    // folder that cannot be opened gives an empty list, and an unreadable file an empty text.
    for (const fs::path& path : std::set<fs::path>(fs::directory_iterator(folder, ignored), {}))
        files.push_back({path.filename().string(), readWholeFile(path).value_or("")});
    return files;
}

Sources readAllSources(const fs::path& root, const World& world)
{
    std::vector<SourceFile> files = filesIn(root / "sources");
    std::erase_if(files, [](const SourceFile& file) { return !file.name.ends_with(".pack"); });
    // Added after the filter, which would drop a name without the .pack ending.
    files.push_back({"world", fmt::format("{}", fmt::join(world.pictures(), "\n"))});
    return readSources(files, builtInRecipes());
}

/// Hashing the code rather than the program lets all presets and checkouts share one cache.
std::uint64_t toolHash(const fs::path& root)
{
    // Each hash seeds the next, so the order of folders and files counts as well as their text.
    // File names do not enter it.
    std::uint64_t hash = hashOf("");
    for (const char* folder : {"art", "sound", "output"})
        for (const SourceFile& file : filesIn(root / folder))
            hash = hashOf(file.text, hash);
    return hash;
}

/// Prints each distinct message once, and tells whether there was any.
bool report(std::string_view kind, const Words& messages)
{
    for (const std::string& message : std::set(messages.begin(), messages.end()))
        fmt::print(stderr, "{}: {}\n", kind, message);
    return !messages.empty();
}

bool run(const Words& arguments)
{
    const bool wantsSheet = arguments.size() == 4 && arguments[1] == "--sheet";
    if (!wantsSheet && (arguments.size() != 2 || !fs::is_directory(fs::path(arguments[0]) / "sources"))) {
        fmt::print(stderr, "{}", kUsage);
        return false;
    }
    World world;
    writeWorld(world);
    const Sources sources = readAllSources(arguments[0], world);
    // Warnings are printed but, unlike errors, do not change the outcome.
    report("warning", sources.warnings);
    if (report("error", sources.errors))
        return false;
    if (wantsSheet)
        return writeWholeFile(fs::absolute(arguments[3]), contactSheet(sources, arguments[2]));

    std::vector<Job> jobs = jobsFor(sources, toolHash(arguments[0]));
    // The contents are moved out of the world, so its files must not be read after this loop.
    for (auto& [path, content] : world.files())
        jobs.push_back(fileJob(path, std::move(content)));
    const char* cache = std::getenv("WUXIA_PACK_CACHE");
    return !report("error", updateStore(arguments[1], jobs, cache ? cache : "").errors);
}

} // namespace

} // namespace wuxia::demo

int main(int argc, char** argv)
{
    return wuxia::demo::run({argv + 1, argv + argc}) ? EXIT_SUCCESS : EXIT_FAILURE;
}
