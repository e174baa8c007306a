#pragma once

namespace wuxia {

class Node;

/// Mix-in for a scene, layer or panel of which one is in use at a time. Its parent owns it; this only finds it.
template <class T>
class Singleton {
public:
    /// Null while there is none.
    static T* getSingletonPtr() { return static_cast<T*>(msSingleton); }

    Singleton(const Singleton&) = delete;
    Singleton& operator=(const Singleton&) = delete;

protected:
    Singleton() { msSingleton = this; }
    ~Singleton()
    {
        // A successor is built before this one goes with its scene.
        if (msSingleton == this)
            msSingleton = nullptr;
    }

private:
    static inline Singleton* msSingleton = nullptr;
};

/// For registries that look a singleton up when they need it.
template <class T>
Node* findSingleton()
{
    return T::getSingletonPtr();
}

} // namespace wuxia
