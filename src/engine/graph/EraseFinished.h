#pragma once

#include <memory>
#include <vector>

namespace wuxia {

/// Erases the entries marked `finished`. They are destroyed only once the list is whole again, because their
/// callbacks may hold nodes whose destructors come back to it.
template <class Entry>
void eraseFinished(std::vector<std::unique_ptr<Entry>>& entries)
{
    std::vector<std::unique_ptr<Entry>> finished;
    for (auto& entry : entries)
        if (entry->finished)
            finished.push_back(std::move(entry));
    if (!finished.empty())
        std::erase(entries, nullptr);
}

} // namespace wuxia
