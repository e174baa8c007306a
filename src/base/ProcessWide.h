#pragma once

#include <memory>

namespace wuxia {

/// Gives T one shared object that is made on first use and can be made afresh after a release. Main thread only.
template <class T>
class ProcessWide {
public:
    ProcessWide(const ProcessWide&) = delete;
    ProcessWide& operator=(const ProcessWide&) = delete;

    static T& instance()
    {
        auto& object = slot();
        if (!object)
            object = std::make_unique<T>();
        return *object;
    }

    static void ReleaseInstance() { slot().reset(); }

protected:
    ProcessWide() = default;
    ~ProcessWide() = default;

private:
    static std::unique_ptr<T>& slot()
    {
        static std::unique_ptr<T> object;
        return object;
    }
};

} // namespace wuxia
