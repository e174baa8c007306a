/*
 * Shows the activities as blocks in a scrolling board that zooms in and out. Opening builds the
 * blocks at once if the manager's list is complete; otherwise it sends a request, and the blocks
 * are built when onActivitiesReady is called. Each build throws the old blocks away and stacks new
 * ones from the bottom up. While the panel is shown, update turns the two arrows on and off to
 * match the scroll position.
 */
#include "features/rewards/activities/GameActivityPanel.h"

#include "data/rewards/ActivityManager.h"
#include "toolkit/Layout.h"
#include "toolkit/Style.h"
#include "toolkit/text/ColorMultiLabel.h"
#include "toolkit/views/ScrollView.h"

namespace wuxia {
namespace {

constexpr Size kFrame{960, 576};
constexpr Size kBoard{548, 550};
constexpr Size kViewSize{510, 455};
constexpr Size kTitleStrip{495, 40};
constexpr float kZoomSeconds = 0.4f;
constexpr float kArrowSway = 10;
constexpr float kArrowSeconds = 0.5f;
// The texts wrap at the width they are finally given: laid out wider, from x 112 they would run past the view.
constexpr float kTextWidth = 358;
constexpr float kTextLine = 24;
constexpr float kRowGap = 18;
constexpr float kBlockTop = 5;

constexpr Color kActivityTitle = kGoldText;
constexpr Color kHeading{3, 100, 219};
constexpr Color kBody{82, 44, 5};
constexpr Color kReward{215, 9, 9};

// Moves by the offset and then by its exact opposite, so each round ends where it began and the
// arrow does not drift however long it runs.
Action sway(Point towards)
{
    return act::forever(act::sequence(act::moveBy(kArrowSeconds, towards), act::moveBy(kArrowSeconds, -towards)));
}

} // namespace

GameActivityPanel::GameActivityPanel()
{
    loadAtlases({"commonResource.plist", "operation_activity.plist"});
    Node* frame = addBoard(group(kFrame), {.at = screenCenter(), .anchor = {0.5f, 0.5f}});
    m_board = frame->add(nineSlice("wupin_zuiditoumingkuang_02.png", kBoard), {.at = {480, 288}});
    auto* title = frame->add(sprite("t_biaoti_001.png"), {.at = {480, 528}, .z = 2});
    title->add(sprite("gonggao_ziti.png"), {.at = centerOf(title) + Point{0, 20}});
    frame->add(menu(kTraits.touchPriority - 1), {.z = 3})
        ->add(button("t_anniu_055.png", [this] { _exit(); }), {.at = {748, 526}});

    // The view is a child of the board, so it zooms with it. The title, the close button and the
    // arrows belong to the frame and keep their size.
    m_view = m_board->add(create<ScrollView>(kViewSize, ScrollDirection::Vertical, kTraits.touchPriority - 2),
                          {.at = {20, 20}, .z = 1});
    m_up = frame->add(sprite("t_jiantou_003.png"), {.at = {710, 460}, .z = 2, .rotation = -90, .visible = false});
    m_up->run(sway({0, kArrowSway}));
    m_down = frame->add(sprite("t_jiantou_003.png"), {.at = {710, 95}, .z = 2, .rotation = 90, .visible = false});
    m_down->run(sway({0, -kArrowSway}));
    m_observing = installStateObserver(*this);
    scheduleUpdate();
}

void GameActivityPanel::ShowActivityPanel()
{
    open([this] {
        // With an incomplete list the board opens with whatever blocks it already has, and the
        // answer to the request fills it later.
        if (activityManager().isComplete())
            buildShow();
        else
            activityManager().sendGetActivityMsg();
        // The board starts from nothing at each opening. The closing animation leaves its scale at
        // 0, so without the zoom back to 1 a reopened board would stay invisible.
        m_board->setScale(0);
        m_board->run(act::easeBackOut(act::scaleTo(kZoomSeconds, 1)));
    });
}

void GameActivityPanel::HideActivityPanel()
{
    close();
}

void GameActivityPanel::_exit()
{
    // The panel closes in the last step of the sequence; closing it straight away would cut the
    // shrinking short.
    m_board->run(act::sequence(act::easeBackIn(act::scaleTo(kZoomSeconds, 0)),
                               act::call(this, [this] { HideActivityPanel(); })));
}

void GameActivityPanel::onActivitiesReady()
{
    buildShow();
}

// Lays a block out downwards from its top edge at y 0, so all y values inside it are negative. The
// block is returned without a parent, and the caller places it.
Node* GameActivityPanel::buildBlock(const msg::SActivity& activity, float width) const
{
    Node* block = group();
    auto* strip = block->add(nineSlice("renwu_xinxidi_001.png", kTitleStrip),
                             {.at = {width / 2, -kBlockTop}, .anchor = {0.5f, 1}});
    strip->add(label(activity.title, 20, kActivityTitle), {.at = centerOf(strip)});

    // The bodies are references into the activity, which outlives this local table, so no text is
    // copied.
    struct Row {
        std::string_view heading;
        const std::string& body;
        Color colour;
    };
    const Row rows[] = {{"huodongshijian", activity.time, kBody},
                        {"huodongneirong", activity.content, kBody},
                        {"huodongshuoming", activity.description, kBody},
                        {"jianglilingqu", activity.reward, kReward}};
    // The first heading starts at -5 - (40 + 20) = -65. Each row then moves y down by its wrapped
    // body height plus 18, so four bodies of 24 end at -65 - 4 * 42 = -233 and the block is 233
    // high.
    float y = -kBlockTop - (kTitleStrip.height + 20);
    for (const Row& row : rows) {
        block->add(label(text(row.heading), 20, kHeading), {.at = {30, y}, .anchor = {0, 1}});
        auto* body = block->add(richLabel({{row.body, row.colour}}, 20, kTextWidth, kTextLine), {.at = {112, y}});
        y -= body->getContentSize().height + kRowGap;
    }
    block->setContentSize({width, -y});
    return block;
}

// Replaces everything on the board with the manager's current list; an empty list leaves an empty
// board. The stored pointers are cleared together with the children they point to.
void GameActivityPanel::updateShow()
{
    Node* container = m_view->getContainer();
    container->removeAllChildren();
    m_blocks.clear();
    const float width = m_view->getViewSize().width;
    for (const msg::SActivity& activity : activityManager().activities())
        m_blocks.push_back(buildBlock(activity, width));

    // Stacked from the last up, so that the first stands at the top; a block hangs below its origin.
    float height = 0;
    // The height is added before the block is placed, because the origin is the block's top. With
    // a first block of 200 and a second of 300, the second goes to y 300, the first to y 500, and
    // the content is 500 high.
    for (auto block = m_blocks.rbegin(); block != m_blocks.rend(); ++block) {
        height += (*block)->getContentSize().height;
        container->add(*block, {.at = {0, height}});
    }
    m_view->setContentSize({width, height});
    m_view->scrollToStart();
}

void GameActivityPanel::update(float)
{
    if (!isShown())
        return;
    // The up arrow means there is more above and the down arrow more below, so both show in the
    // middle. Any state other than these three hides both.
    const ScrollState state = ScrollView::getVScrollViewState(m_view);
    m_up->setVisible(state == ScrollState::AtEnd || state == ScrollState::Between);
    m_down->setVisible(state == ScrollState::AtStart || state == ScrollState::Between);
}

} // namespace wuxia
