#pragma once

#include "base/Service.h"

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <tuple>

namespace wuxia {

/// The settings file, qzUserDefault.xml under the storage path. Each type has keys of its own. Main thread only.
class utilUserDefault : public Service<utilUserDefault> {
public:
    utilUserDefault();
    /// Flushes.
    ~utilUserDefault();

    bool getBoolForKey(std::string_view key, bool fallback = false) const;
    int getIntegerForKey(std::string_view key, int fallback = 0) const;
    float getFloatForKey(std::string_view key, float fallback = 0) const;
    std::string getStringForKey(std::string_view key, std::string_view fallback = {}) const;
    std::int64_t getInt64ForKey(std::string_view key, std::int64_t fallback = 0) const;

    /// Setters change only the memory. The file keeps two decimals of a float.
    void setBoolForKey(std::string_view key, bool value);
    void setIntegerForKey(std::string_view key, int value);
    void setFloatForKey(std::string_view key, float value);
    void setStringForKey(std::string_view key, std::string_view value);
    void setInt64ForKey(std::string_view key, std::int64_t value);

    /// Writes the file if anything has changed. After a failure the next flush tries again.
    bool flush();

private:
    template <class T>
    using Values = std::map<std::string, T, std::less<>>;

    template <class T>
    T get(std::string_view key, T fallback) const;
    template <class T>
    void set(std::string_view key, T value);
    void load();

    std::tuple<Values<bool>, Values<int>, Values<float>, Values<std::string>, Values<std::int64_t>> m_values;
    bool m_dirty = false;
    std::string m_path;
};

} // namespace wuxia
