#pragma once

#include "demo/server/state/Archive.h"

#include <array>
#include <filesystem>
#include <map>
#include <stdexcept>
#include <vector>

namespace wuxia::demo {

/// Another server holds the folder; what() says so, for the one who started this one.
struct FolderInUse : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The JSON files that outlive the server. With an empty path nothing is read or written.
class StateFolder {
public:
    /// Makes the folder if need be and takes it, with a lock that the system holds until this object is gone or the
    /// process has died. Throws FolderInUse when another holds it, before anything has been read or written.
    explicit StateFolder(std::filesystem::path path);
    ~StateFolder();
    StateFolder(const StateFolder&) = delete;
    StateFolder& operator=(const StateFolder&) = delete;

    /// The JSON files of a sub-folder, named as load() takes them.
    std::vector<std::string> list(const std::string& folder) const;
    /// False for a missing or damaged file.
    bool load(const std::string& name, const std::function<void(Archive)>& read);
    /// Takes a file for the next commit(), which fills it, on a thread of its own, and writes it only when its
    /// contents have changed. The function must hold what it saves.
    void save(const std::string& name, std::function<void(Archive)> fill);
    /// Fills and writes what save() has taken since the last time, the files side by side so that their syncs
    /// overlap, and returns when each is on the disk under its name. Gives the names that may not have got there, for
    /// another save().
    std::vector<std::string> commit();

private:
    using Digest = std::array<unsigned char, 32>;
    static Digest digestOf(std::string_view text);

    struct Pending {
        std::string name;
        std::function<void(Archive)> fill;
        Digest digest{};
        bool changed = false;
        bool written = false;
    };

    std::filesystem::path m_path;
    /// Of the lock file, which tells whoever finds the folder taken which process holds it.
    int m_lock = -1;
    /// Of what each file holds, which is all that is needed to tell whether it has changed.
    std::map<std::string, Digest> m_onDisk;
    std::vector<Pending> m_pending;
};

} // namespace wuxia::demo
