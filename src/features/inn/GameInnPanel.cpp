/*
 * Builds the inn window, with its two draw places, exit button and one speech bubble shared by
 * both innkeepers. The look of the running scene is fetched before the constructor's body, since
 * the layer and its menus take their touch priorities from it. Opening the panel and the
 * kInnPlacesChanged notice both end in updatePanel, which makes the two places re-read their
 * records. The frame update alternates sayings and silence through m_speechTimer and m_speaking,
 * and personSpeak sets the same two fields, so a tap joins that cycle.
 */
#include "features/inn/GameInnPanel.h"

#include "base/Check.h"
#include "base/Log.h"
#include "base/Random.h"
#include "config/HeroTables.h"
#include "engine/scene/Layer.h"
#include "features/inn/InnGuideSteps.h"
#include "features/inn/InnHeroNodes.h"
#include "features/mainui/bar/CGameUiButton.h"
#include "shell/guide/NewbieGuideHelper.h"
#include "shell/guide/SpeechLayout.h"
#include "toolkit/Layout.h"
#include "toolkit/text/CColorLabel.h"
#include "toolkit/utilUi.h"
#include "widgets/CGameTopInfo.h"

namespace wuxia {
namespace {

constexpr float kSayingSeconds = 5;
constexpr float kSilenceSeconds = 3;

/// Takes every touch that reaches it.
class InnScreenLock : public Layer {
public:
    InnScreenLock()
    {
        setTouchPriority(kMenuTouchPriority);
        setTouchEnabled(true);
    }

    bool onTouchBegan(const Touch& /*touch*/) override { return true; }
};

InnSceneLook lookOfThisScene()
{
    const std::optional<InnSceneLook> look = innSceneLook(GetCurSceneState());
    // Only the scenes of the table show the inn; elsewhere it takes no touches.
    if (!check(look.has_value(), "registerWithTouchDispatcher failed"))
        return {.panel = priority::kInnOverCity, .menus = priority::kInnOverCity - 1};
    return *look;
}

} // namespace

GameInnPanel::GameInnPanel() : m_look(lookOfThisScene())
{
    setTouchPriority(m_look.panel);
    loadAtlas("inn_panel.plist");
    add(sprite("img/kezhan_beijing_01.jpg"), {.at = screenCenter(), .z = -1});

    Menu* exit = add(menu(m_look.menus), {.at = {0, 0}, .z = 6});
    auto* close =
        exit->add(button("t_anniu_055.png", [this] { _exit(); }), {.at = fromTopLeft(874, 1), .anchor = kTopLeft});
    guide().registerButton(kInnExit, close);

    add(label(text("inn_refresh_prompt"), 20), {.at = fromTopLeft(46, 60), .anchor = kLeft, .z = 2});
    add(create<CGameTopInfo>(m_look.topBar), {.z = 2});

    // Hidden until the first personSpeak, which also moves the bubble over the person who talks.
    m_bubble = add(nineSlice("zhiyin_xinxikuang_001.png", {267, 143}),
                   {.anchor = kTopLeft, .z = 3, .tag = kBubbleTag, .visible = false});
    m_saying = m_bubble->add(create<CColorLabel>("", 20, 232, 36, "%c"), {.at = {21, 128}, .z = 1, .tag = 1});
    // What the innkeeper says is read while the guide sends the player from one place to the other.
    keepClearOfGuideWords(m_bubble);

    m_normal =
        add(create<InnNormalHeroNode>(m_look.menus), {.at = fromTopLeft(36, 569), .z = 2, .tag = kNormalPlaceTag});
    m_special =
        add(create<InnSupperHeroNode>(m_look.menus), {.at = fromTopLeft(490, 569), .z = 2, .tag = kSpecialPlaceTag});
    observe(kInnPlacesChanged, [this] { updatePanel(); });
    scheduleUpdate();
}

GameInnPanel* GameInnPanel::getSingletonPtr(bool build)
{
    // The scene matters only when a panel would have to be built; an existing one is returned in
    // any scene, and a plain lookup without build reports no failure.
    if (build && !Panel::getSingletonPtr() && !innSceneLook(GetCurSceneState())) {
        failCheck("registerWithTouchDispatcher failed");
        debugLog("init failed");
        return nullptr;
    }
    return Panel::getSingletonPtr(build);
}

void GameInnPanel::ShowInnPanel()
{
    loadAtlas("inn_panel.plist");
    open([this] { updatePanel(); });
    guide().advance(kInnBuilding, EWindowShowId::Inn);
}

void GameInnPanel::updatePanel()
{
    m_normal->resetParams();
    m_special->resetParams();
}

// The position picks both the bubble's place and the config row. A missing row gives an empty
// bubble, and speaking again during a saying replaces the text and restarts its five seconds.
void GameInnPanel::personSpeak(int position, bool tapped)
{
    m_bubble->setVisible(true);
    if (position == 1)
        m_bubble->setPosition(fromTopLeft(13, 106));
    else if (position == 2)
        m_bubble->setPosition(fromTopLeft(488, 89));
    else
        debugLog("pos invalid");
    const HeroGetConfigData* row = HeroGetConfig::instance()->GetHeroGetConfigData(position);
    m_saying->setString(row ? (tapped ? row->Notice2 : row->Notice1) : "");
    m_speaking = true;
    m_speechTimer = kSayingSeconds;
}

void GameInnPanel::update(float dt)
{
    // The timer stands still while the panel is not visible, so the cycle resumes where it
    // stopped.
    if (!utilUi::getIsReallyVisible(this))
        return;
    // The timer starts at 0, so the first visible frame with a positive dt, say 0.02, takes it to
    // -0.02 and an idle saying begins at once. After 5 seconds the bubble hides, and 3 seconds
    // later one of the two persons speaks again.
    m_speechTimer -= dt;
    if (m_speechTimer >= 0)
        return;
    m_speechTimer = 0;
    if (m_speaking) {
        m_bubble->setVisible(false);
        m_speaking = false;
        m_speechTimer = kSilenceSeconds;
    } else {
        personSpeak(utilRandom::randInt(1, 2), false);
    }
}

void GameInnPanel::screenLockOpen()
{
    // The cover is found by its tag, so repeated opens add just one and a single close lifts it;
    // the calls are not counted.
    if (!findChild(kScreenLockTag))
        add(create<InnScreenLock>(), {.z = 0, .tag = kScreenLockTag});
}

void GameInnPanel::screenLockClose()
{
    removeChildByTag(kScreenLockTag);
}

void GameInnPanel::_exit()
{
    guide().finishAt(kInnExit);
    if (GetCurSceneState() == sceneState::City && CGameUiButton::getSingletonPtr())
        guide().showGuidePanelWithLevel(true, false, true);
    HideInnPanel();
}

} // namespace wuxia
