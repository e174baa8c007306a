#include "engine/Ref.h"

#include <limits>
#include <vector>

namespace wuxia {

namespace {

/// The count of an object under destruction: a Ref that its destructor takes and drops cannot end it again.
constexpr int kDying = std::numeric_limits<int>::max() / 2;

std::vector<StrongLink>& releasePool()
{
    // Never destroyed: what is still pooled at exit must not run destructors among the dying statics.
    static auto* pool = new std::vector<StrongLink>;
    return *pool;
}

} // namespace

RefCounted::~RefCounted()
{
    if (m_alive)
        *m_alive = false;
}

void RefCounted::destroy() const
{
    m_references = kDying;
    if (m_alive)
        *m_alive = false;
    delete this;
}

std::shared_ptr<const bool> RefCounted::aliveFlag() const
{
    if (!m_alive)
        m_alive = std::make_shared<bool>(m_references < kDying);
    return m_alive;
}

void keepForThisFrame(const RefCounted* object)
{
    releasePool().emplace_back(object);
}

void drainReleasePool()
{
    // Destructors may add to the pool.
    auto& pool = releasePool();
    for (std::size_t i = 0; i < pool.size(); ++i)
        StrongLink().swap(pool[i]);
    pool.clear();
}

} // namespace wuxia
