#pragma once

#include "engine/Ref.h"
#include "engine/scene/Layer.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace wuxia {

class Label;

/// Staged effects on the nodes of a dialog: a pop into place, or a number that rolls up. A tap can end them all.
class DialogNodeActionManager {
public:
    void addScaleIn(Node* node, float delay);
    void addRoll(Label* node, float delay, std::int64_t from, std::int64_t to);
    bool getIsRunningAction() const;
    /// Puts every node where its effect would end, and forgets them.
    void itemsFinishAction();

private:
    struct Item {
        Ref<Node> node;
        bool scales = true;
        Point scale;
        Point anchor;
        Point position;
        std::int64_t to = 0;
        bool running = true;
    };

    static void finish(Item& item);

    std::vector<std::shared_ptr<Item>> m_items;
};

/// Compares the hero's main attributes and fight number before and after a quality or an aptitude rise.
class HeroUpQuaDialog : public Layer {
public:
    HeroUpQuaDialog(int heroId, int oldFightNum, bool aptitude);

    bool onTouchBegan(const Touch& touch) override;
    void _menu_ok();
    /// Three fireworks over the middle of the screen, on `stage`.
    static void playFireworkEffect(Node* stage);

private:
    void buildRows(int oldFightNum);
    void _showStarEffect();
    void _createEffectStar(int index);
    void _showFirework();
    void _removeSelf() { removeFromParent(); }

    int m_heroId;
    bool m_aptitude;
    int m_aptitudeLevel = 0;
    Node* m_frame;
    DialogNodeActionManager m_actions;
    bool m_closing = false;
};

} // namespace wuxia
