#pragma once

#include "demo/pack/script/Words.h"

#include <filesystem>
#include <functional>
#include <map>
#include <optional>

namespace wuxia::demo {

/// Contents by their path in the pack.
using Files = std::map<std::string, std::string>;

/// Files that are made together.
struct Job {
    /// Changes whenever the files could.
    std::uint64_t hash = 0;
    /// Runs on any thread, and adds what went wrong to `errors`.
    std::function<Files(Words& errors)> make;
    /// Whether making the files costs more than fetching them from the shared cache.
    bool costly = true;
};

/// A job for a file whose content is at hand.
Job fileJob(std::string path, std::string content);

struct StoreReport {
    int made = 0;
    Words errors;
};

/// Brings `folder` up to date on all cores: runs the jobs whose files are not there yet, and removes the files of
/// jobs that are gone. `cache`, unless empty, is a folder in which several builds share their results.
StoreReport updateStore(const std::filesystem::path& folder, const std::vector<Job>& jobs,
                        const std::filesystem::path& cache);

std::optional<std::string> readWholeFile(const std::filesystem::path& path);
/// Readers see the old content or the new, never a part.
bool writeWholeFile(const std::filesystem::path& path, std::string_view content);

} // namespace wuxia::demo
