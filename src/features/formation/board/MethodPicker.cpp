/*
 * Shows the current method on a button and slides out a drawer with the list of held methods.
 * initMethodListView copies the held methods and builds the closed drawer, SetMethodItem sets what
 * the button shows, and a tap on the button runs expand or collapse in turn. A pick only calls
 * onPick; the shown method changes when SetMethodItem is called. m_sliding blocks the button from
 * the start of a slide until its last callback.
 */
#include "features/formation/board/MethodPicker.h"

#include "base/Check.h"
#include "config/MethodTables.h"
#include "data/GameData.h"
#include "data/Lookup.h"
#include "data/heroes/MethodManager.h"
#include "features/formation/FormationGuideSteps.h"
#include "features/formation/ScreenParts.h"
#include "shell/guide/NewbieGuideHelper.h"
#include "toolkit/Layout.h"
#include "toolkit/text/StrokeLabel.h"
#include "toolkit/views/CTableViewLayer.h"

#include <algorithm>

namespace wuxia {
namespace {

/// The first method has no levels, and the guide leads to the second.
constexpr int kBasicMethod = 1;
constexpr int kGuidedMethod = 2;
constexpr int kFlyingIcons = 5;
constexpr float kDrawerX = 76;
constexpr Size kListSize{130, 460};
/// Where the list stands over the drawer's foot, as far as the screen is tall enough.
constexpr float kListFoot = 123;

Sprite* methodIcon(const HoldMethodInfo& method)
{
    const MethodConfigData* row = method.GetMethodConfigData();
    return check(row, "GetMethodConfigData failed") ? sprite("icon_method/" + row->Icon) : sprite();
}

/// Icon, name and level around the origin.
Node* methodFace(const HoldMethodInfo& method, bool withLevel)
{
    // Built around the origin so that a cell and the button can both place it by their own centre.
    Node* face = group();
    face->add(methodIcon(method));
    face->add(sprite(Strprintf("zfname_zhenfa_%d.png", method.methodId)), {.at = {0, -35}});
    face->add(strokeLabel(Strprintf("lv%d", method.level), 18), {.at = {-30, 30}, .visible = withLevel});
    return face;
}

Sprite* turningRing(float secondsPerTurn)
{
    Sprite* ring = sprite("ico_zhenfa_choose.png");
    ring->run(act::forever(act::rotateBy(secondsPerTurn, 360)));
    return ring;
}

} // namespace

// A reused list cell that reads the picker's m_held and m_shownId directly, so it must not outlive
// the picker.
class CBZMethodCell : public CTableViewCell {
public:
    explicit CBZMethodCell(const MethodPicker& picker) : m_picker(picker) {}

    void onUpdateViewCell(int index) override
    {
        const HoldMethodInfo* method = findElement(m_picker.m_held, index);
        if (!check(method, "CBZMethodCell onUpdateViewCell failed"))
            return;
        m_methodId = method->methodId;
        // The ring is a child of the face and goes with it, so m_ring has to be set anew below.
        if (m_face)
            removeChild(m_face);
        m_face = add(methodFace(*method, true), {.at = centerOf(this)});
        m_ring = m_face->add(turningRing(1), {.z = -1});
        hostGuideStep(this, kMethodsGuidedMethod, m_methodId == kGuidedMethod);
        // Updates start only now, because update uses m_ring without a test.
        scheduleUpdate();
        // A new ring is visible by default; this hides it at once if the method is not the shown
        // one.
        update(0);
    }

    void onSelectViewCell() override
    {
        if (m_methodId == kGuidedMethod)
            guide().advance(kMethodsGuidedMethod);
        m_picker.m_options.onPick(m_methodId, toWorld(centerOf(this)));
    }

    // Checked each frame, so the ring moves to another cell after SetMethodItem without a reload
    // of the list.
    void update(float) override { m_ring->setVisible(m_methodId == m_picker.m_shownId); }

private:
    const MethodPicker& m_picker;
    int m_methodId = 0;
    Node* m_face = nullptr;
    Node* m_ring = nullptr;
};

MethodPicker::MethodPicker(Options options) : m_options(std::move(options))
{
    m_drawer = add(nineSlice("buzhen_zhenfadi_01.png", {113, m_options.height}), {.anchor = kBottom, .visible = false});
    m_button = add(menu(m_options.touchPriority - 3), {.z = 2})
                   ->add(tapArea({85, 84}, [this] { menu_MethodItem(); }), {.at = {78, 64}});
    m_button->add(sprite("buzhen_zhenfaditu_01.png"), {.at = centerOf(m_button)});
    m_ring = m_button->add(turningRing(1.4f), {.at = centerOf(m_button)});
    guide().registerButton(kMethodsPickerButton, m_button);
}

void MethodPicker::initMethodListView()
{
    m_held = methods().GetHoldMethodInfo();
    // Stopping the drawer's actions also drops the callback that would clear m_sliding. Left at
    // true, it would make the button ignore every tap.
    m_expanded = m_sliding = false;
    m_ring->setVisible(true);
    m_drawer->stopAllActions();
    // Removes the former list, along with any icons still in flight and their pending callback.
    m_drawer->removeAllChildren();
    m_drawer->setVisible(false);
    // On a screen lower than the list's top at 583, the top cell's level would stand beyond the screen's top edge.
    const float foot = std::min(kListFoot, m_options.height - kListSize.height);
    // The foot is 123 on a screen 640 high, and 100 on one 560 high. The list stays hidden until
    // the icons have flown in.
    m_list = m_drawer->add(listView({.view = kListSize,
                                     .cell = {130, 95},
                                     .count = static_cast<int>(m_held.size()),
                                     .priority = m_options.touchPriority - 2,
                                     .makeCell = [this] { return create<CBZMethodCell>(*this); }}),
                           {.at = {-8, foot}, .visible = false});
}

void MethodPicker::SetMethodItem(const HoldMethodInfo& method)
{
    m_shownId = method.methodId;
    if (m_face)
        m_face->removeFromParent();
    m_face = m_button->add(methodFace(method, m_shownId != kBasicMethod), {.at = centerOf(m_button)});
    // Looked up on every call, so a hall that has opened since shows the button at the next one.
    m_button->setVisible(gameData().CheckBuildOpen(building::kMethodHall));
}

void MethodPicker::menu_MethodItem()
{
    // A tap during a slide is ignored and leaves m_expanded as it was.
    if (std::exchange(m_sliding, true))
        return;
    m_expanded = !m_expanded;
    if (m_expanded)
        expand();
    else
        collapse();
}

void MethodPicker::expand()
{
    // The cover is reported before the drawer moves and lifted only after it has gone, so both
    // slides count as covered.
    m_options.onCover(true);
    m_ring->setVisible(false);
    m_list->scrollToCell(0);
    // The drawer is as high as the screen and anchored at its foot, so it starts just below the
    // edge. It then rises, bounces by 20 and rests after 0.32 seconds.
    m_drawer->setPosition(kDrawerX, -m_options.height);
    m_drawer->setVisible(true);
    m_drawer->run(act::sequence(act::moveTo(0.16f, {kDrawerX, 0}), act::moveTo(0.08f, {kDrawerX, 20}),
                                act::moveTo(0.08f, {kDrawerX, 0})));
    flyInIcons();
    guide().advance(kMethodsPickerButton);
}

void MethodPicker::flyInIcons()
{
    Node* icons = m_drawer->add(group(), {.at = {m_drawer->getWidth() / 2, 0}});
    const int count = std::min(kFlyingIcons, static_cast<int>(m_held.size()));
    // The last methods of the list fly in, the earliest of them first and highest. With 8 held,
    // m_held[3] heads for 171 + 95 * 4 = 551 and m_held[7] for 171. With 2 held, they go to 551
    // and 456.
    for (int i = 0; i < count; ++i)
        icons->add(methodIcon(m_held[m_held.size() - count + i]), {.at = {0, -30}, .visible = false})
            ->run(act::sequence(act::delay(0.2f + 0.12f * static_cast<float>(i)), act::show(),
                                act::moveTo(0.2f, {0, 171 + 95 * (kFlyingIcons - 1 - i)})));
    const auto showList = [this] {
        m_list->setVisible(true);
        m_sliding = false;
    };
    // The timer runs on the group and not on an icon, so the list appears and the button is freed
    // even when no method is held.
    icons->run(act::sequence(act::after(0.8f, showList), act::removeSelf()));
}

void MethodPicker::collapse()
{
    const auto closed = [this] {
        m_list->setVisible(false);
        m_sliding = false;
        m_options.onCover(false);
        m_ring->setVisible(true);
    };
    // The list stays visible on the way down, and `closed` tidies up once the drawer is hidden.
    m_drawer->run(act::sequence(act::moveTo(0.08f, {kDrawerX, 20}),
                                act::moveTo(0.16f, {kDrawerX, -m_options.height - 30}), act::hide(),
                                act::call(closed)));
}

} // namespace wuxia
