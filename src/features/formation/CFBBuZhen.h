#pragma once

#include "features/formation/FormationRules.h"
#include "shell/window/Panel.h"

namespace wuxia {

class CBZHeroView;
class CMetaBottle;
class CRollNumber;
class FormationBoard;
class Label;
class MetaTipNode;
class MethodPicker;
class StarParticle;

/// For the screen that the formation screen covers: the boss panel hides meanwhile, and gate selection, the arena and
/// the tower show the new fight number. An attack does not close it.
inline constexpr Notification<> kFormationOpened{"CFBBuZhen::ShowBuZhen"};
inline constexpr Notification<> kFormationClosed{"CFBBuZhen::HideBuZhen"};

/// The formation screen. Every edit stays in a draft until the screen closes or attacks; it attacks only from the
/// campaign map, and whoever opens it there sets the fight type and its target first.
class CFBBuZhen : public Panel<CFBBuZhen> {
public:
    static constexpr PanelTraits kTraits{
        .window = EWindowShowId::Formation, .record = RecordId::Formation, .takesScreenshot = false};

    CFBBuZhen();

    void ShowBuZhen();
    /// After an attack it stays in view, out of reach, until the fight loader clears the windows.
    void HideBuZhen(bool attacking);

    void SetMethodId(int methodId);
    /// Of the method that is shown.
    SBuzhenSetting getBuzhenSetting() const;
    void setBuzhenSetting(const SBuzhenSetting& setting);
    void ReceiveFillMetaFinish();

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;
    void update(float dt) override;

protected:
    void onTouchesLost() override { endDrag(); }

private:
    enum class ReserveDrag { None, Pressed, Moving };

    struct Drag {
        /// With no slot, the hero comes from the list.
        int heroId = 0;
        int fromSlot = kNoSlot;
        int overSlot = kNoSlot;
        Node* icon = nullptr;
        ReserveDrag reserve = ReserveDrag::None;
        WeakRef<CMetaBottle> pressedBottle;
    };

    /// The screen is between 576 and 640 high, and its edges carry the controls.
    Point fromTop(float right, float down) const;
    Point fromBottom(float right, float up) const { return fromTop(right, m_height - up); }
    Point reserveHome() const { return fromTop(880, 231); }
    HoldMethodInfo& draft() { return m_visit.drafts[m_visit.methodId]; }

    void buildScenery();
    void buildReserve();
    void buildButtons();
    void buildNumbers();
    void registerFingers();

    void ChangeMethod(const HoldMethodInfo& held);
    void clearBoard();
    /// With a point, stars fly from there to a number that has grown.
    void UpdateFightValue(std::optional<Point> from = {}, int slot = kNoSlot);
    void showFightValue(std::int64_t value);
    void updateBattleHeroPrompt();

    void grabFromList(int heroId);
    void grab(int heroId, int slot);
    void moveReserve(const Touch& touch);
    Drag endDrag();
    void SetupHeroItem(int slot, int heroId);
    void ResetHeroItem(int slot);
    /// Puts a hero that leaves the board back into the list.
    void _ResetHeroItem(int heroId);
    void SwapHeroItem(int from, int to);
    void showEdit(int slot);
    void guideAfterPlacing();

    int ImitationFillMeta(int heroId);
    void onClickMetaBigBottle();
    void reloadSpirits();

    void menu_SettingItem();
    void menu_FightItem();
    void menu_CloseItem();
    void Attack();
    bool SendFillMetaInfo();
    void SendAttackMsg();
    void SendChangeMethod(bool attacking);

    /// What one opening of the screen has seen and done. Opening starts it afresh as a whole, so that nothing of the
    /// last visit carries over.
    struct Visit {
        /// One for each method shown during this visit.
        std::map<int, HoldMethodInfo> drafts;
        /// 0 while the screen is not open.
        int methodId = 0;
        SpiritReserve reserve;
        int fightValue = 0;
        /// The number that the fight label shows, which rolls towards fightValue.
        std::int64_t shownFightValue = 0;
        bool awaitsFill = false;
    };

    const sceneState m_scene;
    const float m_height;
    Visit m_visit;
    Drag m_drag;
    bool m_standsOnStill = false;

    FormationBoard* m_board = nullptr;
    CBZHeroView* m_heroList = nullptr;
    MethodPicker* m_picker = nullptr;
    Node* m_reserveParts = nullptr;
    Node* m_gourd = nullptr;
    Node* m_gourdGlow = nullptr;
    MetaTipNode* m_reserveTip = nullptr;
    StarParticle* m_trail = nullptr;
    Node* m_settingButton = nullptr;
    Node* m_fightButton = nullptr;
    Label* m_fightLabel = nullptr;
    CRollNumber* m_roll = nullptr;
    Label* m_countLabel = nullptr;
    Label* m_hintLabel = nullptr;
};

} // namespace wuxia
