#pragma once

#include "config/SocialTables.h"
#include "shell/window/Panel.h"

#include <vector>

namespace wuxia {

class MenuItem;
class Sprite;

namespace partyPriority {
inline constexpr int kPanel = priority::kHeroParty;
inline constexpr int kControls = kPanel - 2;
} // namespace partyPriority

/// The small bobbing emblem of a hero's sect; a tap opens the sect panel, unless the sect lists no heroes.
class PartyLabel : public Layer {
public:
    PartyLabel(Point firstPoint, Point secondPoint);

    void setPartyId(int id);
    int getPartyId() const { return m_partyId; }

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;

private:
    void _showPartyInfo() const;

    int m_partyId = 0;
    Point m_first;
    Point m_second;
    Sprite* m_emblem;
    bool m_isTap = false;
};

/// One hero of a sect standing on its ground; a tap plays its skill.
class PartyHeroItem : public Layer {
public:
    explicit PartyHeroItem(const PartyHeroData& data);
    ~PartyHeroItem() override;

    const std::string& getSayContent() const { return m_say; }
    int getModelId() const { return m_modelId; }
    /// How high its head stands above its feet.
    float headHeight() const;

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;

private:
    void _runStandAni();

    int m_modelId;
    std::string m_say;
    Sprite* m_figure;
    bool m_acting = false;
    bool m_isTap = false;
};

/// A sect as a scene: its painted ground, emblem and motto, and its heroes, who speak in turn.
class HeroPartyPanel : public Panel<HeroPartyPanel> {
public:
    static constexpr PanelTraits kTraits{EWindowShowId::HeroParty, RecordId::HeroParty, partyPriority::kPanel};
    static constexpr float kSpeechInterval = 3;

    HeroPartyPanel();

    void ShowHeroPartyPanel(int sectId);
    void HideHeroPartyPanel();
    int currentParty() const { return m_partyId; }
    const std::vector<PartyHeroItem*>& heroItems() const { return m_items; }
    int lastSpeaker() const { return m_lastSpeaker; }

    void update(float dt) override;

private:
    void _exit() { HideHeroPartyPanel(); }
    void _prevParty();
    void _nextParty();
    void _setPartyId(int id);
    Node* createSceneNode(int id);
    void _showDialog();
    void _removeDialog(Node* bubble);
    void _removeAllDialogs();
    void _releaseHeroModel();
    void _releaseBackgroundImg() const;
    void releaseScene();

    int m_partyId = 0;
    std::vector<Point> m_standPoints;
    std::vector<PartyHeroItem*> m_items;
    float m_speechTimer = 0;
    float m_topEdge = 0;
    int m_lastSpeaker = 0;
    std::vector<Node*> m_bubbles;
    Node* m_scene = nullptr;
};

} // namespace wuxia
