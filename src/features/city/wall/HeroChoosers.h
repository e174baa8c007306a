#pragma once

#include "shell/Singleton.h"
#include "toolkit/controls/ModalLayer.h"

/// The two windows in which heroes for the wall are looked through. Each lies over the wall panel until it is closed.
namespace wuxia {

class ScrollView;

class HeroChooser : public ModalLayer {
public:
    static constexpr Size kRowSize{454, 118};

    /// Stops the list and explains the skill beside that point of world space, until the next touch.
    void showSkillBoard(int skillId, Point point);
    void hideSkillBoard();

protected:
    HeroChooser(std::string_view titleKey, float left);

    /// Every other hero lies on a stripe; the last row, if any, brings its own board.
    void setItems(const std::vector<Node*>& heroes, Node* lastRow = nullptr);

private:
    void _exit() { removeFromParent(); }

    ScrollView* m_list = nullptr;
    Node* m_skillBoard = nullptr;
};

/// Sees every touch before any control does, and takes its chooser's skill board away.
template <class Chooser>
class ChooserReplyer : public Layer {
public:
    ChooserReplyer()
    {
        listenToTouches({.priority = priority::kItemTip, .swallows = false, .began = [this](const Touch&) {
                             if (Chooser* chooser = Chooser::getSingletonPtr(); chooser && isShown())
                                 chooser->hideSkillBoard();
                             return isShown();
                         }});
    }
};

/// The player's active heroes.
class ChooseMyHeroLayer : public HeroChooser, public Singleton<ChooseMyHeroLayer> {
public:
    ChooseMyHeroLayer();
};

/// No message lists the allies' heroes, so the rows are samples.
class ChooseFriendHeroLayer : public HeroChooser, public Singleton<ChooseFriendHeroLayer> {
public:
    ChooseFriendHeroLayer();
};

using ChooseMyHeroLayerReplyer = ChooserReplyer<ChooseMyHeroLayer>;
using ChooseFriendHeroLayerReplyer = ChooserReplyer<ChooseFriendHeroLayer>;

} // namespace wuxia
