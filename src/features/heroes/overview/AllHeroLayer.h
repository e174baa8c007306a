#pragma once

#include "shell/window/Panel.h"

#include <array>
#include <vector>

namespace wuxia {

class MenuItemScale;
class ScrollView;
class Sprite;

namespace allHeroesPriority {
inline constexpr int kPanel = priority::kAllHeroes;
inline constexpr int kControls = kPanel - 1;
inline constexpr int kList = kPanel - 2;
} // namespace allHeroesPriority

/// A hero's head in the catalogue; a tap without much vertical movement selects it.
class HeroIconLayer : public Layer {
public:
    explicit HeroIconLayer(int heroId);

    bool onTouchBegan(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;

private:
    int m_heroId;
    Sprite* m_frame;
    float m_touchStartY = 0;
};

/// The chosen hero of the catalogue: figure, quality, role, name, description, and what can be done with it.
class HeroBriefInfoNode : public Node {
public:
    explicit HeroBriefInfoNode(int heroId);
    int getHeroId() const { return m_heroId; }

private:
    void _look() const;
    void _inviteBack();
    static void _confirmInviteBack(int heroId);

    int m_heroId;
};

/// The catalogue of all heroes by quality, with the chosen one's details.
class AllHeroLayer : public Panel<AllHeroLayer> {
public:
    static constexpr PanelTraits kTraits{EWindowShowId::AllHeroes, RecordId::AllHeroes, allHeroesPriority::kPanel};

    AllHeroLayer();

    void ShowAllHeroLayer();
    void HideAllHeroLayer() { close(); }
    void selectHero(int heroId);
    /// The catalogue lists no hero of any quality.
    static std::vector<int> getVecHeroIdWithQuality(int quality);
    int chosenHeroId() const;

    void update(float dt) override;

private:
    void _selectQuality(int quality);

    std::array<MenuItemScale*, 5> m_qualities{};
    Node* m_scrollBar;
    Sprite* m_thumb;
    ScrollView* m_list = nullptr;
};

} // namespace wuxia
