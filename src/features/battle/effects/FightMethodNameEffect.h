#pragma once

#include "features/battle/Battlefield.h"

#include <span>

namespace wuxia {

/// The name of a formation, as its side enters. It removes itself.
class FightMethodNameEffect : public SharesClock<Node> {
public:
    /// The first formations have a banner each, which keeps its own time. The later ones are spelled out after the
    /// delay.
    void Play(int methodId, float delay);

private:
    void stampBanner(std::string_view picture);
    void CharAni(std::span<const std::string_view> frames, float delay);
};

} // namespace wuxia
