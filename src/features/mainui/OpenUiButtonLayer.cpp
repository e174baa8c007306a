/*
 * Plays the announcement of a newly opened feature as a chain of callbacks. The constructor looks
 * the feature up in kAnnouncements and builds an emblem and a hint; once the emblem has grown to
 * full size, one tap starts the flight. The icon then moves to a building or to a fold button of
 * the menu bar, a closing effect plays there, and _actionFinish records the feature as opened,
 * resumes the guide and removes the layer.
 */
#include "features/mainui/OpenUiButtonLayer.h"

#include "base/Check.h"
#include "data/Lookup.h"
#include "data/city/CityRecords.h"
#include "features/mainui/bar/CGameUiButton.h"
#include "shell/guide/GuideMarks.h"
#include "shell/guide/NewbieGuideHelper.h"
#include "toolkit/Layout.h"
#include "toolkit/StockEffects.h"

namespace wuxia {
namespace {

// Where the icon flies: to the fold button of the right row or the left fan, or to a building on
// the map.
enum class Home { RightToggle, LeftToggle, Building };

struct Announcement {
    OpenNewButtonType feature;
    const char* icon;
    const char* name;
    Home home;
    // Read only for Home::Building, as is the offset below; the toggle entries leave both at zero.
    int buildingId = 0;
    Point offset;
};

using enum OpenNewButtonType;
using namespace building;

constexpr Announcement kAnnouncements[] = {
    {Good, "zhujiemian_ico_003.png", "xingongneng_wenzi_wupin.png", Home::RightToggle},
    {Synthe, "button_kuaijie_29.png", "xingongneng_wenzi_hecheng.png", Home::Building, kForge},
    {Daily, "zhujiemian_ico_010.png", "xingongneng_wenzi_richang.png", Home::RightToggle},
    {Xinfa, "button_kuaijie_17.png", "xingongneng_wenzi_xinfa.png", Home::Building, kHeartHill, {-40, 5}},
    {Friend, "zhujiemian_ico_005.png", "xingongneng_wenzi_haoyou.png", Home::LeftToggle},
    {Pvp, "button_kuaijie_30.png", "xingongneng_wenzi_lunjian.png", Home::Building, kArena},
    {Boss, "zhujiemian_ico_001.png", "xingongneng_wenzi_bosszhan.png", Home::LeftToggle},
    {Shop, "button_kuaijie_35.png", "xingongneng_wenzi_shenmishangren.png", Home::Building, kMerchant, {-50, 0}},
    {Tower, "button_kuaijie_36.png", "xingongneng_wenzi_shilianzhen.png", Home::Building, kTower},
    {Gang, "zhujiemian_ico_002.png", "xingongneng_wenzi_bangpai.png", Home::RightToggle},
};

constexpr float kOpeningSeconds = 0.8f;
constexpr float kClosingSeconds = 0.3f;

const Announcement* findAnnouncement(OpenNewButtonType feature)
{
    return findElementBy(kAnnouncements, &Announcement::feature, feature);
}

/// A building is first scrolled into view.
GuideHooks::MapMove approach(const Announcement& announcement)
{
    if (announcement.home == Home::Building) {
        const auto& moveToBuilding = guide().hooks.moveToBuilding;
        // With no hook set the icon heads for the screen centre instead. The offset is added in
        // both cases, so Xinfa lands 40 left of and 5 above the position given.
        auto move = moveToBuilding ? moveToBuilding(announcement.buildingId) : GuideHooks::MapMove{screenCenter()};
        move.position += announcement.offset;
        return move;
    }
    const auto* bar = CGameUiButton::getSingletonPtr();
    return {announcement.home == Home::LeftToggle ? bar->GetLButtonFairPos() : bar->GetRButtonFairPos()};
}

} // namespace

OpenUiButtonLayer::OpenUiButtonLayer(OpenNewButtonType feature) : m_feature(feature)
{
    const Announcement* announcement = findAnnouncement(feature);
    // An unlisted feature gets no emblem, but the guide must still go on. The finish runs as an
    // action because the layer has no parent yet while it is being constructed, so
    // removeFromParent could not take it out here.
    if (!check(announcement, "openNewbuttonType invalid")) {
        run(act::call([this] { _actionFinish(); }));
        return;
    }
    buildEmblem(announcement->icon, announcement->name);
    buildHint();
    setTouchPriority(priority::kGuide);
    setTouchEnabled(true);
}

void OpenUiButtonLayer::buildEmblem(const char* icon, const char* name)
{
    m_emblem = add(group(), {.at = screenCenter(), .z = 0, .tag = 1, .scale = 0});
    m_icon = m_emblem->add(sprite(icon), {.at = {0, 25}, .z = 3, .tag = 2});

    auto* title = sprite(name);
    // The title ends at this point and the fixed suffix picture starts there, so the two read as
    // one line whatever the title's width. A title 164 wide gives x = (164 - 64) / 2 - 25 = 25.
    const Point joint{(title->getWidth() - 64) / 2 - 25, -30};
    m_emblem->add(title, {.at = joint, .anchor = kRight, .z = 3});
    m_emblem->add(sprite("xingongneng_wenzi_jiemiankaiqi.png"), {.at = joint, .anchor = kLeft, .z = 3});
    m_emblem->add(sprite("xingongneng_guangxiaodi_001.png"), {.at = {0, 35}, .z = 1});
    m_emblem->add(playLooped("texiao/ui/xingongnengxingguang_1_tx/xingongnengxingguang_1_tx.ani"),
                  {.at = {0, -25}, .z = 5});

    // Taps count only once the emblem has finished growing; until then onTouchBegan swallows them.
    m_emblem->run(
        act::sequence(act::easeElasticInOut(act::scaleTo(kOpeningSeconds, 1)), act::call([this] { _setCanTouch(); })));
}

void OpenUiButtonLayer::buildHint()
{
    m_hint = add(tapToGoOnPrompt(), {.z = 0, .tag = 3});
}

bool OpenUiButtonLayer::onTouchBegan(const Touch&)
{
    // The exchange makes the tap work once. A second startFlight would send the icon off twice,
    // and _moveIcon could then meet an m_icon that _moveFinish has already cleared.
    if (std::exchange(m_canTouch, false))
        startFlight();
    return true;
}

void OpenUiButtonLayer::startFlight()
{
    // The parts fade one by one, not through the emblem, because the icon is also its child and
    // has to stay visible for the flight.
    for (Node* part : m_emblem->getChildren())
        if (part != m_icon)
            part->run(act::fadeOut(kClosingSeconds));
    // The hint drops out at once, and its fade-out then runs from full, as every fade-out does.
    for (Node* part : m_hint->getChildren()) {
        part->setOpacity(0);
        part->run(act::fadeOut(kClosingSeconds));
    }

    // The lookup cannot fail here: m_canTouch is set only by the emblem's opening action, and the
    // emblem is built only for a listed feature.
    const auto [target, seconds] = approach(*findAnnouncement(m_feature));
    run(act::after(seconds, [this, target = target] { _moveIcon(target); }));
}

void OpenUiButtonLayer::_moveIcon(Point target)
{
    // The target is a world position while the icon moves in the emblem's space, hence toLocal.
    // The icon first backs off a little, from (0, 25) to (-3, 31), and then flies.
    m_icon->run(act::sequence(act::moveBy(0.2f, {-3, 6}), act::moveTo(0.2f, m_emblem->toLocal(target)),
                              act::call([this] { _moveFinish(); })));
}

void OpenUiButtonLayer::_moveFinish()
{
    // The effect takes its place from the icon, so it is added before the icon goes. It belongs to
    // the layer, and its end callback leads to _actionFinish.
    add(playOnce("texiao/ui/tx_xuanwo_01/tx_xuanwo_01.ani", [this] { _actionFinish(); }),
        {.at = m_icon->getWorldPosition(), .z = 6});
    std::exchange(m_icon, nullptr)->removeFromParent();
}

void OpenUiButtonLayer::_actionFinish()
{
    // Has to come before rebuildMenuBar: the bar's visibility rules ask whether the feature is
    // opened, and would still hide its button.
    uiButtons().setUiButtonOpened(m_feature);
    if (findAnnouncement(m_feature) && OpenUiButtonManager::getNeedShowCircleEffect(m_feature)) {
        uiButtons().setIsShowCircle(m_feature, true);
        rebuildMenuBar();
    }

    guide().showGuidePanelWithLevel();
    // Stays last, since the layer may be destroyed by it and no member may be touched afterwards.
    removeFromParent();
}

void OpenUiButtonLayer::_startMoveButtons() const
{
    // Good, Daily, Friend and Gang have a button of their own; for the other announced features
    // there is no id and nothing moves.
    if (const auto id = getButtonAndTypeWithOpenNewButtonType(m_feature))
        CGameUiButton::getSingletonPtr()->addNewButton(*id);
}

} // namespace wuxia
