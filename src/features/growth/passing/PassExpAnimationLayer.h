#pragma once

#include "engine/scene/Layer.h"
#include "features/heroes/screen/HeroAtrNode.h"

#include <vector>

namespace wuxia {

class HeroModelNode;

/// The passing as a ceremony: the sender's skill, a star that flies across, the receiver's skill with its gains
/// rising, and a flash over both. It takes every touch until it has ended, and then stays showing both heroes.
class PassExpAnimationLayer : public Layer {
public:
    PassExpAnimationLayer(int senderId, int receiverId);

    void setVecHeroAtrInfo(std::vector<HeroAtrInfo> gains) { m_gains = std::move(gains); }
    bool isRunning() const { return isTouchEnabled(); }
    bool onTouchBegan(const Touch& /*touch*/) override { return true; }

private:
    HeroModelNode* drawHero(int heroId, float x, int tag);
    void senderSkill();
    void flyStar();
    void receiverSkill();
    void flash();

    int m_senderId;
    int m_receiverId;
    std::vector<HeroAtrInfo> m_gains;
    HeroModelNode* m_sender = nullptr;
    HeroModelNode* m_receiver = nullptr;
};

} // namespace wuxia
