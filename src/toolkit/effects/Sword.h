#pragma once

#include "engine/nodes/Sprite.h"

#include <array>

namespace wuxia {

/// Two crossed swords that can clash for ever.
class Sword : public Node {
public:
    void setSwordFile(const Picture& picture);
    void runSword();

private:
    std::array<Sprite*, 2> m_swords{};
};

} // namespace wuxia
