#pragma once

#include "base/Service.h"
#include "engine/scene/Layer.h"

namespace wuxia {

class CMetaBottleEx;
class Label;
class Sprite;
struct CharacterData;

/// Whose heroes the figures stand for. The hero screen sets it, and puts it back when it goes.
struct HeroViewing : Service<HeroViewing> {
    enum class Type { Own = 1, OtherPlayer, NotRecruited };

    Type m_heroPanelType = Type::Own;
    int m_pvpUserId = 0;
    /// The configured hero shown while the type is NotRecruited.
    int m_notInviteHeroId = 0;

    void reset()
    {
        m_heroPanelType = Type::Own;
        m_pvpUserId = m_notInviteHeroId = 0;
    }
};

/// A hero or a monster as its animated figure; the node's position is that of the feet. It takes taps at its own touch
/// priority and does not swallow them.
class HeroModelNode : public Layer {
public:
    enum class Cast { Monster, Hero };

    HeroModelNode();

    /// Another hero, or another quality, always starts its animations anew; the same only with `restart`.
    void setHeroInfo(int heroId, int quality, bool showSpirit = false, bool restart = false);
    void setMonsterInfo(int monsterId, bool restart = false);
    void setHeroVisible(bool visible);

    void setTouchCallback(std::function<void()> onTap) { m_onTap = std::move(onTap); }
    /// Makes a tap play the skill.
    void setTouchCallbackRunSkill(Cast cast);
    void setIgnoreHeroClick(bool ignore) { m_ignoresTaps = ignore; }

    /// Play the skill once, a hero's above every window. Nothing happens while one is playing.
    void runSkillAction();
    void monsterRunSkillAction();
    void setSkillFinishCallback(std::function<void()> onEnd) { m_onSkillEnd = std::move(onEnd); }

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;

private:
    void showFigure(int id, const CharacterData& model, bool restart);
    void showQuality(int quality, bool restart);
    void showSpiritBottle();
    void playSkill(const CharacterData& model, Node* stage, int z);
    void runSkillActionFinish();

    int m_id = 0;
    int m_quality = 0;
    Sprite* m_backdrop;
    Sprite* m_figure;
    Sprite* m_aura;
    CMetaBottleEx* m_bottle;
    Label* m_monsterName = nullptr;
    std::function<void()> m_onTap;
    std::function<void()> m_onSkillEnd;
    bool m_ignoresTaps = false;
    bool m_isTap = false;
    bool m_skillRunning = false;
};

} // namespace wuxia
