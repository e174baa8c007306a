#pragma once

#include <concepts>
#include <memory>
#include <utility>

namespace wuxia {

/// Base of everything shared through Ref: destroyed at once with its last reference. Main thread only.
/// An object is born with its maker's reference, so its constructor may already hand out `this`.
class RefCounted {
public:
    RefCounted(const RefCounted&) = delete;
    RefCounted& operator=(const RefCounted&) = delete;

protected:
    RefCounted() = default;
    virtual ~RefCounted();

private:
    friend class StrongLink;
    template <class>
    friend class WeakRef;

    void destroy() const;
    std::shared_ptr<const bool> aliveFlag() const;

    mutable int m_references = 1;
    mutable std::shared_ptr<bool> m_alive;
};

/// The counting half of Ref. It needs no complete type, so a header may hold a Ref to a class it only declares.
class StrongLink {
public:
    StrongLink() = default;
    explicit StrongLink(const RefCounted* object) : m_object(object)
    {
        if (m_object)
            ++m_object->m_references;
    }
    StrongLink(const StrongLink& other) : StrongLink(other.m_object) {}
    StrongLink(StrongLink&& other) noexcept : m_object(std::exchange(other.m_object, nullptr)) {}
    ~StrongLink()
    {
        if (m_object && --m_object->m_references == 0)
            m_object->destroy();
    }

    /// Takes over the reference that a new object is born with.
    static StrongLink adopt(const RefCounted* object)
    {
        StrongLink link;
        link.m_object = object;
        return link;
    }

    void swap(StrongLink& other) noexcept { std::swap(m_object, other.m_object); }

private:
    const RefCounted* m_object = nullptr;
};

/// Keeps an object alive. Converts from and to a plain pointer.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : m_object(object), m_link(object) {}
    template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Ref(const Ref<U>& other) : Ref(other.get()) {}
    Ref(const Ref&) = default;
    Ref(Ref&& other) noexcept : m_object(std::exchange(other.m_object, nullptr)), m_link(std::move(other.m_link)) {}

    /// The old object is let go last, so its destructor already sees the new value.
    Ref& operator=(Ref other) noexcept
    {
        std::swap(m_object, other.m_object);
        m_link.swap(other.m_link);
        return *this;
    }

    void reset() { *this = Ref(); }
    T* get() const { return m_object; }
    T* operator->() const { return m_object; }
    T& operator*() const { return *m_object; }
    operator T*() const { return m_object; }

private:
    template <class U, class... Args>
    friend Ref<U> makeRef(Args&&...);

    Ref(T* object, StrongLink link) : m_object(object), m_link(std::move(link)) {}

    T* m_object = nullptr;
    StrongLink m_link;
};

/// Watches an object that may die: null from the moment its destruction begins.
template <class T>
class WeakRef {
public:
    WeakRef() = default;
    WeakRef(std::nullptr_t) {}
    WeakRef(T* object)
        : m_object(object), m_alive(object ? static_cast<const RefCounted*>(object)->aliveFlag() : nullptr)
    {}
    WeakRef(const Ref<T>& object) : WeakRef(object.get()) {}

    void reset() { *this = WeakRef(); }
    T* get() const { return m_alive && *m_alive ? m_object : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    operator T*() const { return get(); }

private:
    T* m_object = nullptr;
    std::shared_ptr<const bool> m_alive;
};

/// A new object that only the returned Ref holds.
template <class T, class... Args>
Ref<T> makeRef(Args&&... args)
{
    T* object = new T(std::forward<Args>(args)...);
    return Ref<T>(object, StrongLink::adopt(object));
}

/// Keeps the object alive until the release pool is next drained, which the director does once a frame.
void keepForThisFrame(const RefCounted* object);
void drainReleasePool();

/// A new object that lives to the end of the frame, and longer if a parent or a Ref takes it.
template <class T, class... Args>
T* create(Args&&... args)
{
    const Ref<T> object = makeRef<T>(std::forward<Args>(args)...);
    keepForThisFrame(object.get());
    return object.get();
}

} // namespace wuxia
