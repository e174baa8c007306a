#pragma once

#include "tests/support/TempDir.h"

#include <map>

namespace wuxia::test {

/// Gives every service a fresh start in temporary folders, and shuts them all down at the end of the scope.
class Sandbox {
public:
    Sandbox();
    ~Sandbox();

    /// Makes these the whole text table.
    void setTexts(const std::map<std::string, std::string>& texts) const;

    TempDir resources; ///< The only search path.
    TempDir storage;   ///< The writable path and the storage path.
};

} // namespace wuxia::test
