#pragma once

#include "base/Goods.h"
#include "engine/scene/Layer.h"
#include "shell/scene/Scenes.h"
#include "shell/system/Prompts.h"

#include <array>

namespace wuxia {

class CGameExitDialog;
class CGameLocker;
class CGameSystemMessage;
class CReloginDialog;
class GameConfirmMessage;

/// What the system layer asks of the scene that holds it.
class SystemLayerScene {
public:
    /// The task-complete effect waits while this is false.
    virtual bool allowsTaskEffect() const { return true; }

protected:
    ~SystemLayerScene() = default;
};

/// The topmost of a scene's layers that a mask dims.
enum class EM_GAMEMASK_LEVEL { MainUi, Panels, Dialogs };

/// Three dimmers between the layers of a scene.
class CGameMask {
public:
    void initGameMask(Node* scene);
    void ShowGameMask(EM_GAMEMASK_LEVEL level) { setVisible(level, true); }
    void HideGameMask(EM_GAMEMASK_LEVEL level) { setVisible(level, false); }

private:
    void setVisible(EM_GAMEMASK_LEVEL level, bool visible);

    std::array<Node*, 3> m_masks{};
};

/// The topmost layer of every scene, with what must work on any screen. Reached by GetGameSystemPtr().
class CGameSystem : public Layer {
public:
    /// The z of the layer that shows item tips, and of the notice of damaged files, which other layers add.
    static constexpr int kItemTipZ = 3;
    static constexpr int kDamageNoticeZ = 7;

    explicit CGameSystem(Node* scene);

    /// A text that rises through the middle of the screen.
    void ShowSystemMessage(std::string_view text, float seconds = 1);
    void ShowTaskComplete();
    /// A text told at the bottom of the screen, until a tap or, if they are above 0, for that many seconds.
    void ShowConfirmMessage(std::string_view text, float seconds);

    /// Describes an item, or with goods id 0 the currency `kind`, at a point of the screen until the next touch.
    void ShowItemTip(int goodsId, Point point, int level = 1, PureNumType kind = PureNumType::None);
    /// For the layer that shows the tips.
    void setItemTipHandler(std::function<void(int, Point, int, PureNumType)> show) { m_showItemTip = std::move(show); }

    /// The locker counts its holds and has no time-out. Without a connection the relogin dialog shows instead.
    void ShowGameLocker();
    void HideGameLocker();
    bool isLocked() const;

    void ShowReloginDlg();
    void HideReloginDlg();
    bool isAskingToRelogin() const;
    void ShowExitGameDlg();
    void HideExitGameDlg();

    void ShowGameMask(EM_GAMEMASK_LEVEL level) { m_masks.ShowGameMask(level); }
    void HideGameMask(EM_GAMEMASK_LEVEL level) { m_masks.HideGameMask(level); }

private:
    CGameMask m_masks;
    CReloginDialog* m_relogin;
    CGameSystemMessage* m_messages;
    GameConfirmMessage* m_confirmMessage;
    CGameLocker* m_locker;
    CGameExitDialog* m_exit;
    std::function<void(int, Point, int, PureNumType)> m_showItemTip;
};

/// The system layer that a scene holds, if any.
CGameSystem* systemLayerOf(const Node& scene);
/// The system layer of the running scene; null, and a failed check, when it has none.
CGameSystem* GetGameSystemPtr();
void ExitGameDlg();

} // namespace wuxia
