#pragma once

namespace wuxia {

namespace detail {
void atServiceShutdown(void (*destroy)());
}

/// Mix-in for the one-per-process managers: `instance()` makes the object on first use, and shutDownServices()
/// destroys it. Main thread only.
template <class T>
class Service {
public:
    static T* instance()
    {
        if (!s_instance) {
            s_instance = new T;
            detail::atServiceShutdown(&freeInstance);
        }
        return s_instance;
    }

    /// The object if it has been made; for destructors, which must not bring a service back.
    static T* existing() { return s_instance; }

    static void freeInstance()
    {
        delete s_instance;
        s_instance = nullptr;
    }

    Service(const Service&) = delete;
    Service& operator=(const Service&) = delete;

protected:
    Service() = default;
    ~Service() = default;

private:
    static inline T* s_instance = nullptr;
};

/// Destroys every service, the newest first. They are made afresh on their next use.
void shutDownServices();

} // namespace wuxia
