#pragma once

#include "engine/Ref.h"
#include "engine/scene/Layer.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace wuxia {

class Label;

/// One staged effect on one node of a dialog: a pop into place, or a number that rolls up to its value.
class DialogNodeActionItem : public std::enable_shared_from_this<DialogNodeActionItem> {
public:
    static std::shared_ptr<DialogNodeActionItem> create(Node* node, float delay);
    static std::shared_ptr<DialogNodeActionItem> create(Label* node, float delay, std::int64_t from, std::int64_t to);

    bool isRunning() const { return m_running; }
    /// Puts the node where its effect would end.
    void finish();

private:
    void _scaleFinish();
    void _rollNumStart();
    void _rollNumSetNum(std::int64_t value);
    void _rollNumFinish();

    Point m_scale;
    Point m_anchor;
    Point m_position;
    std::int64_t m_from = 0;
    std::int64_t m_to = 0;
    Ref<Node> m_node;
    bool m_scales = true;
    bool m_running = true;
};

/// The staged effects of a dialog, which a tap can end all at once.
class DialogNodeActionManager {
public:
    void addScaleIn(Node* node, float delay) { m_items.push_back(DialogNodeActionItem::create(node, delay)); }
    void addRoll(Label* node, float delay, std::int64_t from, std::int64_t to)
    {
        m_items.push_back(DialogNodeActionItem::create(node, delay, from, to));
    }
    bool getIsRunningAction() const;
    /// Puts every node where its effect would end, and forgets them.
    void itemsFinishAction();

private:
    std::vector<std::shared_ptr<DialogNodeActionItem>> m_items;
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
