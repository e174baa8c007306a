/*
 * Shows the help book: a column of titles beside pictures that scroll page by page, in a small
 * framed view and a full-size one. Both views hold the same pages in the same order, and m_large
 * tells which is in use. Tapping a title scrolls to its page, while update works the other way and
 * marks the title of the page in view. The content is built for the player's level and made anew
 * when the book opens at a higher one.
 */
#include "features/mainui/help/GameHelpPanel.h"

#include "base/Check.h"
#include "data/Lookup.h"
#include "data/UserInfo.h"
#include "features/mainui/MainUiGuideSteps.h"
#include "shell/guide/NewbieGuideHelper.h"
#include "toolkit/Layout.h"
#include "toolkit/views/ScrollView.h"

#include <cmath>

namespace wuxia {
namespace {

constexpr int kPicturePriority = GameHelpPanel::kTraits.touchPriority - 1;
constexpr int kColumnPriority = GameHelpPanel::kTraits.touchPriority - 3;
constexpr int kButtonPriority = GameHelpPanel::kTraits.touchPriority - 4;

constexpr float kTitleHeight = 70;
constexpr float kTitleFadeSeconds = 0.5f;
constexpr float kTapReach = 5;
// Brings a page of 960 by 576 down to 732 by 439, the page size of the small view.
constexpr float kSmallScale = 0.7625f;
constexpr float kZoomSeconds = 0.3f;
constexpr float kFramesPerTurn = 20;

/// The guide steps that open the book at a topic.
constexpr std::pair<GuideStep, int> kGuidedTopics[] = {{kArenaHelpTopic, 7}, {kMerchantHelpTopic, 6}};

Sprite* pictureOf(const InterfaceConfigData& topic)
{
    return sprite("help/" + topic.Icon);
}

} // namespace

HelpTitleItem::HelpTitleItem(const InterfaceConfigData& topic, std::function<void(int id)> onTap)
    : m_id(topic.ID), m_onTap(std::move(onTap)),
      m_ground(add(sprite("t_anniu_036.png"), {.anchor = kBottomLeft, .tag = 2}))
{
    setContentSize(m_ground->getContentSize());
    // Lets the fades of hide and show reach the ground and the label, which are children.
    setCascadeOpacityEnabled(true);
    m_ground->setGray(true);
    add(label(topic.Name, 25, kPlainText), {.at = centerOf(this) + Point{0, 2}, .tag = 3});
    setTouchPriority(kButtonPriority);
    // The touch goes on to the column, so a drag that begins on a title can still scroll it.
    setSwallowsTouches(false);
    setTouchEnabled(true);
}

void HelpTitleItem::setIsChoosed(bool chosen)
{
    // update selects a title in each frame, so an unchanged state has to end here.
    if (std::exchange(m_chosen, chosen) == chosen)
        return;
    setTouchEnabled(!chosen);
    m_ground->setGray(!chosen);
}

void HelpTitleItem::hide()
{
    // Set before the fade, so that a title fading out takes no new touches.
    m_hidden = true;
    run(act::fadeOut(kTitleFadeSeconds));
}

void HelpTitleItem::show()
{
    m_hidden = false;
    run(act::fadeIn(kTitleFadeSeconds));
}

bool HelpTitleItem::onTouchBegan(const Touch& touch)
{
    m_touchY = touch.location.y;
    return isShown() && !m_hidden && containsWorldPoint(touch.location);
}

void HelpTitleItem::onTouchEnded(const Touch& touch)
{
    // A finger that has moved 5 or more up or down was scrolling, not tapping.
    if (std::abs(touch.location.y - m_touchY) < kTapReach)
        m_onTap(m_id);
}

GameHelpPanel::GameHelpPanel()
{
    add(sprite("t_dabeijing_001.jpg"), {.at = screenCenter(), .z = -2});
    add(sprite("help_panel/bangzhu_biaoti_001.png"), {.at = fromTopLeft(377, 16), .anchor = kTopLeft});
    add(nineSlice("help_panel/bangzhu_waikuang_001.png", {749, 458}),
        {.at = fromTopLeft(194, 94), .anchor = kTopLeft, .z = 3});
    add(menu(kButtonPriority), {.z = 3, .tag = 4})
        ->add(button("t_anniu_020.png", [this] { _exit(); }), {.at = fromTopLeft(905, 55), .tag = 5});
    _updateContent();
    scheduleUpdate();
}

void GameHelpPanel::_updateContent()
{
    // The views are null on the first call, which comes from the constructor.
    for (Node* view : {m_titleView, m_smallView, m_largeView})
        if (view)
            view->removeFromParent();
    m_builtForLevel = user().level;
    m_topics = InterfaceConfig::instance()->topicsToShow(m_builtForLevel);

    buildTitles();
    m_smallView =
        addPictureView({732, 439}, kSmallScale, {.at = fromTopLeft(206, 542), .z = 1, .tag = 2, .visible = !m_large});
    m_largeView = addPictureView({960, 576}, 1, {.at = fromTopLeft(0, 576), .z = 4, .tag = 3, .visible = m_large});
    _selectTitle(m_topics.empty() ? 0 : m_topics.front().ID);
}

void GameHelpPanel::buildTitles()
{
    m_titleView = add(create<ScrollView>(Size{250, 536}, ScrollDirection::Vertical, kColumnPriority),
                      {.at = fromTopLeft(0, 556), .z = 3, .tag = 1});
    m_titleView->setSwallow(true);
    // The offset set at the end cancels the number of topics. With 10, the content is 700 high,
    // the first title lies at 650 and the offset is -170, which puts it at 480 in the view; with
    // 8, it is 510 - 30, again 480.
    const float height = kTitleHeight * static_cast<float>(topicCount());
    m_titleView->setContentSize({250, height});
    m_titles.clear();
    for (float y = height; const InterfaceConfigData& topic : m_topics) {
        y -= kTitleHeight;
        m_titles.push_back(m_titleView->add(create<HelpTitleItem>(topic, [this](int id) { _titleCallback(id); }),
                                            {.at = {14, y + 20}}));
    }
    // The first title's top meets the column's top.
    m_titleView->setContentOffset({0, kTitleHeight * static_cast<float>(8 - topicCount()) - 30});
}

ScrollView* GameHelpPanel::addPictureView(Size page, float scale, Placement placement)
{
    auto* view = add(create<ScrollView>(page, ScrollDirection::Vertical, kPicturePriority), placement);
    view->setPageAdapt(true, page.height);
    view->setAdaptSpeed(20);
    view->setMinAdaptSpeed(16);
    const float height = page.height * static_cast<float>(topicCount());
    view->setContentSize({page.width, height});
    // The first topic goes on top: three topics in the small view lie at 878, 439 and 0.
    for (float y = height; const InterfaceConfigData& topic : m_topics) {
        y -= page.height;
        view->add(pictureOf(topic), {.at = {0, y}, .anchor = kBottomLeft, .scale = scale});
    }
    view->scrollToStart();
    return view;
}

void GameHelpPanel::ShowHelpPanel()
{
    // A rebuild returns to the first topic, so the guide's jump has to come after it.
    open([this] {
        if (m_builtForLevel < user().level)
            _updateContent();
        for (const auto& [at, topicId] : kGuidedTopics)
            if (guide().isAt(at))
                _scrollViewAdaptTo(topicId, false);
    });
}

void GameHelpPanel::update(float)
{
    if (m_topics.empty() || !isVisible())
        return;
    const ScrollView* view = _getVisibleScroll();
    const float height = view->getViewSize().height;
    // Half a view is added so that the title changes when a page fills half the view. With three
    // pages of 439 and an offset of -878, this gives 2.5, so page 2 from the bottom, which is
    // topic 0. The clamp below covers scrolling past either end.
    const int page = static_cast<int>(std::floor((height / 2 - view->getContentOffset().y) / height));
    const int last = topicCount() - 1;
    const int shown = last - std::clamp(page, 0, last);
    _selectTitle(m_topics[static_cast<std::size_t>(shown)].ID);
}

void GameHelpPanel::_selectTitle(int id)
{
    m_currentId = id;
    for (HelpTitleItem* title : m_titles)
        title->setIsChoosed(title->getId() == id);
}

void GameHelpPanel::_titleCallback(int id)
{
    _selectTitle(id);
    // The view has to follow, or update would mark the title of the old page again.
    _scrollViewAdaptTo(id, true);
}

void GameHelpPanel::_scrollViewAdaptTo(int id, bool animated)
{
    const InterfaceConfigData* topic = findElementBy(m_topics, &InterfaceConfigData::ID, id);
    if (!topic)
        return;
    // Pages count from the bottom.
    const int page = static_cast<int>(&m_topics.back() - topic);
    ScrollView* view = _getVisibleScroll();
    // The speed grows with the distance, so that a turn takes about 20 frames however far it goes:
    // 878 gives 43.9 a frame. The cell width is the page height here, as the views scroll
    // vertically.
    const float distance = std::abs(view->getContentOffset().y + static_cast<float>(page) * view->getCellWidth());
    view->setAdaptToCellNum(page, animated, distance / kFramesPerTurn);
    // The hidden view jumps along, so a change of mode finds it at the same topic.
    _getInvisibleScroll()->setAdaptToCellNum(page, false);
}

// Swaps the views behind a temporary picture that grows or shrinks from one frame to the other.
// Calls during the zoom are ignored, and without topics there is nothing to zoom.
void GameHelpPanel::_changeMode()
{
    const InterfaceConfigData* topic = findElementBy(m_topics, &InterfaceConfigData::ID, m_currentId);
    if (m_changing || !check(topic, "m_currentId invalid"))
        return;
    // Settles both views exactly on the topic, so the page uncovered at the end matches the
    // picture that flew there.
    _scrollViewAdaptTo(m_currentId, false);
    m_changing = true;
    m_large = !m_large;
    m_smallView->setVisible(false);
    m_largeView->setVisible(false);

    struct Pose {
        Point corner;
        float scale;
    };
    // The framed corner is that of the small view: its bottom is 542 from the top, and 542 - 439 =
    // 103.
    const Pose framed{fromTopLeft(206, 103), kSmallScale}, full{fromTopLeft(0, 0), 1};
    const auto [from, to] = m_large ? std::pair{framed, full} : std::pair{full, framed};
    // The new view is shown before the picture removes itself, which avoids a gap between them.
    add(pictureOf(*topic), {.at = from.corner, .anchor = kTopLeft, .z = 5, .scale = from.scale})
        ->run(act::sequence(act::spawn(act::moveTo(kZoomSeconds, to.corner), act::scaleTo(kZoomSeconds, to.scale)),
                            act::call([this] { _changeModeActionFinish(); }), act::removeSelf()));
}

void GameHelpPanel::_changeModeActionFinish()
{
    // m_large was switched when the zoom began, so this is the view of the new mode.
    _getVisibleScroll()->setVisible(true);
    m_changing = false;
}

void GameHelpPanel::_exit()
{
    guide().advance(kMerchantHelpClose);
    HideHelpPanel();
}

} // namespace wuxia
