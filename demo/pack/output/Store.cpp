/*
 * Keeps a folder of files in step with a list of jobs, by a manifest of job keys. updateStore
 * reads the old manifest and deletes it, lets worker threads take jobs through run, then drops
 * files that no job lists any longer and writes the new manifest. run looks for a job's files in
 * the folder, then in the shared cache, and calls make last. The workers share an atomic counter
 * and data they merely read, and each result has a slot of its own.
 */
#include "demo/pack/output/Store.h"

#include <fmt/format.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <fstream>
#include <set>
#include <sstream>
#include <thread>

namespace wuxia::demo {

namespace fs = std::filesystem;

namespace {

/// One line per finished job: its key and its files, separated by tabs.
constexpr std::string_view kManifestName = ".manifest";

using Manifest = std::map<std::string, Words>;

struct Outcome {
    std::string key;
    Words paths;
    Words errors;
    // Also true for files fetched from the cache, since they were written to the folder.
    bool made = false;
};

Manifest readManifest(const fs::path& folder)
{
    Manifest manifest;
    // Without a manifest the text is empty, no job is known and all of them run.
    for (const std::string& line : splitAt(readWholeFile(folder / kManifestName).value_or(""), '\n')) {
        const Words fields = splitAt(line, '\t');
        manifest[fields.front()].assign(fields.begin() + 1, fields.end());
    }
    return manifest;
}

// Writes path and size on a line each, then the raw bytes. As the size comes first, content may
// hold line breaks: a.txt with "hi" becomes the lines a.txt and 2, followed by hi.
std::string bundle(const Files& files)
{
    std::string bytes;
    for (const auto& [path, content] : files)
        bytes += fmt::format("{}\n{}\n", path, content.size()) + content;
    return bytes;
}

Files unbundle(const std::string& bytes)
{
    Files files;
    std::istringstream stream(bytes);
    for (std::string path, size; std::getline(stream, path) && std::getline(stream, size);) {
        // The cap at the bundle's own length keeps a damaged size from asking for a huge buffer.
        files[path].resize(std::min<size_t>(std::atol(size.c_str()), bytes.size()));
        stream.read(files[path].data(), std::ssize(files[path]));
    }
    return files;
}

Outcome run(const Job& job, const Manifest& manifest, const fs::path& folder, const fs::path& cache)
{
    // Always 16 digits, with zeros in front: a hash of 255 gives 00000000000000ff.
    Outcome outcome{fmt::format("{:016x}", job.hash)};
    const auto known = manifest.find(outcome.key);
    // The key vouches for the content, so the files need only exist; if one was deleted, the whole
    // job runs again.
    if (known != manifest.end() &&
        std::ranges::all_of(known->second, [&](const std::string& path) { return fs::exists(folder / path); })) {
        outcome.paths = known->second;
        return outcome;
    }

    const bool shared = job.costly && !cache.empty();
    const std::optional<std::string> cached = shared ? readWholeFile(cache / outcome.key) : std::nullopt;
    const Files files = cached ? unbundle(*cached) : job.make(outcome.errors);
    // Results with errors are not shared, because a build that fetched them would never see the
    // messages. If this write fails, the job is merely made again elsewhere.
    if (shared && !cached && outcome.errors.empty())
        writeWholeFile(cache / outcome.key, bundle(files));
    for (const auto& [path, content] : files) {
        outcome.paths.push_back(path);
        if (!writeWholeFile(folder / path, content))
            outcome.errors.push_back("cannot write " + (folder / path).string());
    }
    outcome.made = true;
    return outcome;
}

} // namespace

Job fileJob(std::string path, std::string content)
{
    // The hash comes first, since the next line moves both strings away.
    const std::uint64_t hash = hashOf(content, hashOf(path));
    return {hash, [files = Files{{std::move(path), std::move(content)}}](Words&) { return files; }, false};
}

StoreReport updateStore(const fs::path& folder, const std::vector<Job>& jobs, const fs::path& cache)
{
    const Manifest before = readManifest(folder);
    // An interrupted run must not leave the old manifest vouching for new files.
    std::error_code ignored;
    fs::remove(folder / kManifestName, ignored);

    std::vector<Outcome> outcomes(jobs.size());
    {
        // Handing out indices through next++ gives each job to one worker. The end of this block
        // joins the threads, so the outcomes are complete below, and `next` outlives the workers
        // because it is declared before them.
        std::atomic<size_t> next = 0;
        // hardware_concurrency may return 0, hence the lower bound of one.
        std::vector<std::jthread> workers(std::max(1u, std::thread::hardware_concurrency()));
        for (std::jthread& worker : workers)
            worker = std::jthread([&] {
                for (size_t index; (index = next++) < jobs.size();)
                    outcomes[index] = run(jobs[index], before, folder, cache);
            });
    }

    StoreReport report;
    std::string manifest;
    std::set<std::string> current;
    // Goes by the order of the jobs, not of their finishing, so equal runs write equal manifests.
    for (const Outcome& outcome : outcomes) {
        report.made += outcome.made;
        report.errors.insert(report.errors.end(), outcome.errors.begin(), outcome.errors.end());
        for (const std::string& path : outcome.paths)
            if (!current.insert(path).second)
                report.errors.push_back(path + " is written twice");
        // The prefix makes a key that no job's hash can match, so the job runs again next time,
        // while its paths stay listed for removal.
        manifest += fmt::format("{}\t{}\n", outcome.errors.empty() ? outcome.key : "failed" + outcome.key,
                                fmt::join(outcome.paths, "\t"));
    }
    for (const auto& [key, paths] : before)
        for (const std::string& path : paths)
            if (!current.contains(path))
                fs::remove(folder / path, ignored);
    writeWholeFile(folder / kManifestName, manifest);
    return report;
}

std::optional<std::string> readWholeFile(const fs::path& path)
{
    std::ifstream file(path, std::ios::binary);
    if (!file)
        return std::nullopt;
    std::ostringstream content;
    // An empty file gives an empty string, not nullopt: inserting nothing sets a fail flag on
    // `content`, which is not asked for it.
    content << file.rdbuf();
    return std::move(content).str();
}

bool writeWholeFile(const fs::path& path, std::string_view content)
{
    std::error_code error;
    fs::create_directories(path.parent_path(), error);
    // The thread id keeps two writers of one path from sharing a draft. The draft lies beside its
    // target because a rename replaces a file in one step only within one file system.
    const fs::path draft = fmt::format("{}.{}", path.string(), gettid());
    // The flush brings out write errors before the rename, so a failed write leaves the old file
    // in place.
    if (!std::ofstream(draft, std::ios::binary).write(content.data(), std::ssize(content)).flush())
        return false;
    fs::rename(draft, path, error);
    return !error;
}

} // namespace wuxia::demo
