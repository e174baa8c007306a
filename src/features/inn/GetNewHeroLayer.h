#pragma once

#include "engine/scene/Layer.h"
#include "features/inn/InnMessages.h"

#include <functional>
#include <vector>

namespace wuxia {

class Menu;

/// A small icon of one result, with its name and, for fragments, their number below it.
class GetHeroItemNode : public Node {
public:
    explicit GetHeroItemNode(const GetNewHeroParams& params);
};

/// One result of a draw, or a hero recruited from its fragments, as a small ceremony over everything. It only shows:
/// the player's state has changed already.
class GetNewHeroLayer : public Layer {
public:
    explicit GetNewHeroLayer(const GetNewHeroParams& params);

    /// On the running scene's system layer; null when the scene has none.
    static GetNewHeroLayer* create(const GetNewHeroParams& params);

    /// Runs when OK is pressed, before the layer goes.
    void setOKCallback(std::function<void()> onOk) { m_onOk = std::move(onOk); }
    bool onTouchBegan(const Touch& /*touch*/) override { return true; }

    void _showHero();
    void _menu_ok();

    const GetNewHeroParams& params() const { return m_params; }

private:
    void showHeroFigure();

    GetNewHeroParams m_params;
    std::function<void()> m_onOk;
    bool m_closed = false;
};

/// Several results in a grid, one after the other; each hero is first presented on its own, and the grid goes on
/// once that presentation's OK is pressed. Its own OK closes it once all are shown.
class GetTenHeroLayer : public Layer {
public:
    explicit GetTenHeroLayer(std::vector<GetNewHeroParams> results);

    /// On the running scene's system layer; null when the scene has none.
    static GetTenHeroLayer* create(const std::vector<GetNewHeroParams>& results);

    bool onTouchBegan(const Touch& /*touch*/) override { return true; }

    void createHeroItemNode();
    void createHeroitemFunc();
    void _menu_exit();
    void _removeSelf() { removeFromParent(); }

    const std::vector<GetNewHeroParams>& results() const { return m_results; }
    int shownCount() const { return m_shown; }
    bool isDone() const { return m_shown >= static_cast<int>(m_results.size()); }

private:
    std::vector<GetNewHeroParams> m_results;
    int m_shown = 0;
    Node* m_ok;
};

} // namespace wuxia
