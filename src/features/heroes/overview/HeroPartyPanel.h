#pragma once

#include "config/SocialTables.h"
#include "features/items/overview/PartyLabel.h"
#include "shell/window/Panel.h"

#include <array>
#include <vector>

namespace wuxia {

class MenuItem;
class Sprite;

namespace partyPriority {
inline constexpr int kPanel = priority::kHeroParty;
inline constexpr int kControls = kPanel - 2;
} // namespace partyPriority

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

    /// The scene of a sect with its heroes; an incoming one collects its heroes apart and makes its sect the target.
    Node* createSceneNode(int id, bool incoming);
    /// Ends an animated change of sect: the incoming scene, tagged 5, takes the place of the shown one. Nothing in the
    /// game starts such a change; the sect buttons change at once.
    void _sceneMoveActionFinish();

private:
    void _exit() { HideHeroPartyPanel(); }
    void _prevParty();
    void _nextParty();
    void _setPartyId(int id);
    void _setButtonEnabled(bool enabled);
    void _showDialog();
    void _removeDialog(Node* bubble);
    void _removeAllDialogs();
    void _releaseHeroModel();
    void _releaseBackgroundImg() const;
    void releaseScene();
    void releaseIncoming();

    int m_partyId = 0;
    std::vector<Point> m_standPoints;
    std::vector<PartyHeroItem*> m_items;
    std::vector<PartyHeroItem*> m_incomingItems;
    float m_speechTimer = 0;
    float m_topEdge = 0;
    int m_lastSpeaker = 0;
    std::vector<Node*> m_bubbles;
    Node* m_scene = nullptr;
    std::array<MenuItem*, 2> m_sectButtons{};
    int m_targetPartyId = 0;
};

} // namespace wuxia
