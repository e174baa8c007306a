/*
 * Builds the profession chart once, hidden, and then shows and hides the same nodes on request.
 * ShowPanel makes the layer visible and touchable before the frame scales in, while HidePanel
 * scales the frame out first and leaves the switching off to _hide_self. Both drive m_frame, so
 * each stops the other's animation before starting its own.
 */
#include "features/heroes/screen/ProfessionPanel.h"

#include "toolkit/LayerTransiTion.h"
#include "toolkit/Layout.h"
#include "toolkit/Style.h"
#include "toolkit/TouchPriorities.h"
#include "toolkit/utilUi.h"

namespace wuxia {

using namespace act;
namespace {

struct Arrow {
    Point at;
    float rotation;
};

} // namespace

ProfessionPanel::ProfessionPanel()
{
    // The overview window keeps one too, where the hero screen's pictures may not be loaded.
    loadAtlas("hero_panel.plist");
    setTouchPriority(priority::kProfessionChart);
    add(dimmer(), {.z = -1});
    m_frame = add(nineSlice("t_zhutikuang_011.png", {638, 435}), {.at = screenCenter(), .tag = 1});
    m_frame->add(nineSlice("t_zhutikuang_012.png", {506, 293}), {.at = {319, 260}});

    // The order is the profession number less one, and kPlaces follows the same order:
    // ShowPanel(1) pulses the first icon here.
    static constexpr std::array<std::string_view, 5> kIcons{
        "ico_zhiye_dao.png", "ico_zhiye_jian.png", "ico_zhiye_qi.png", "ico_zhiye_gun.png", "ico_zhiye_an.png"};
    static constexpr std::array<Point, 5> kPlaces{{{174, 252}, {319, 368}, {462, 252}, {454, 164}, {194, 164}}};
    for (std::size_t i = 0; i < kIcons.size(); ++i)
        m_icons[i] = m_frame->add(sprite("icon_zhiye/" + std::string(kIcons[i])), {.at = kPlaces[i], .z = 1});
    for (const Arrow& arrow : {Arrow{{235, 323}, 315}, Arrow{{401, 323}, 45}, Arrow{{321, 251}, 180},
                               Arrow{{353, 180}, 0}, Arrow{{295, 165}, 180}})
        m_frame->add(sprite("xiangke_jiantou_001.png"), {.at = arrow.at, .rotation = arrow.rotation});

    m_frame->add(label(Strprintf("%s:", text("zhiyexiangke")), 25, kTitleText), {.at = {62, 85}, .anchor = kLeft});
    m_frame->add(label(text("zhiyexiangke_text_1"), 20, kSilverText), {.at = {182, 85}, .anchor = kLeft});
    m_frame->add(label(text("zhiyexiangke_text_2"), 20, kSilverText), {.at = {182, 53}, .anchor = kLeft});
    m_frame->add(menu(priority::kProfessionChart - 1))
        ->add(button("t_anniu_055.png", [this] { menu_CloseItem(); }), {.at = {624, 421}});
    setVisible(false);
}

void ProfessionPanel::ShowPanel(int profession)
{
    setTouchEnabled(true);
    setVisible(true);
    // Showing during a hide must drop the pending _hide_self call, or the panel would vanish after
    // it was reopened.
    m_frame->stopAllActions();
    m_frame->run(LayerTransiTion::LayerScaleBackIn(0.4f));
    // A stopped pulse can leave an icon anywhere between 1 and 1.1, so all are reset before the
    // new one starts.
    for (Node* icon : m_icons) {
        icon->stopAllActions();
        icon->setScale(1);
    }
    if (profession >= 1 && profession <= static_cast<int>(m_icons.size()))
        m_icons[static_cast<std::size_t>(profession - 1)]->run(
            forever(sequence(scaleTo(0.5f, 1.1f), scaleTo(0.5f, 1))));
}

void ProfessionPanel::HidePanel()
{
    m_frame->stopAllActions();
    // Touch stays enabled until the frame has finished scaling out.
    m_frame->run(sequence(LayerTransiTion::LayerScaleBackOut(0.4f), call(this, [this] { _hide_self(); })));
}

void ProfessionPanel::_hide_self()
{
    setTouchEnabled(false);
    setVisible(false);
}

bool ProfessionPanel::onTouchBegan(const Touch& /*touch*/)
{
    return utilUi::getIsReallyVisible(this);
}

} // namespace wuxia
