/*
 * Turns a server notice into coloured runs of text and moves them through a strip, one notice at a
 * time. Each update() asks the queue in rollingNotices() whether a notice waits, and m_showing
 * lets only one createNotice() through until _finishShowANotice() clears it. From there the line's
 * own action sequence drives the work: it counts each pass, moves the line, and at the end reports
 * the notice as done. The pass count lives in the manager and not in this node.
 */
#include "features/mainui/notices/GameRollingNotice.h"

#include "base/Log.h"
#include "base/Text.h"
#include "config/GuideTables.h"
#include "config/Quality.h"
#include "data/goods/GoodsInfo.h"
#include "data/social/RollingNoticeManager.h"
#include "engine/action/Actions.h"
#include "toolkit/Layout.h"
#include "toolkit/text/ColorMultiLabel.h"
#include "toolkit/utilUi.h"
#include "toolkit/views/ScrollView.h"
#include "widgets/CGameTopInfo.h"

namespace wuxia {
namespace {

constexpr Size kStrip{960, 40};
constexpr float kPointsPerSecond = 100;
constexpr Color kTemplateText{230, 88, 3};

// Goods take the colour that GoodsInfo gives them, players a fixed one, and a type without a case
// here that of the lowest quality.
Color colorOf(const SystemMsgItem& item)
{
    using enum SystemMsgItem::Type;
    switch (item.type) {
    case Player: return kValueText;
    case Heart: return GoodsInfo::getGoodsNameColor(SGoods::xinfa(item.id, item.num));
    case Item:
    case OtherItem: return GoodsInfo::getGoodsNameColor(SGoods::item(item.id, item.num));
    case Reward: return GoodsInfo::getGoodsNameColor({GoodsKind{item.itemType}, item.id, item.num});
    default: return colorOfQuality(kLowestQuality);
    }
}

SegmentAndColor runOf(const SystemMsgItem& item)
{
    std::string name = item.lookUpName();
    if (name.empty())
        return {};
    // A count shows only above 1 and never for a player: with num 3 the name is followed by the
    // "chenghao" text and 3.
    if (item.type != SystemMsgItem::Type::Player && item.num > 1)
        name = Strprintf("%s%s%d", name, text("chenghao"), item.num);
    return {name, colorOf(item)};
}

} // namespace

Segments noticeRuns(const SystemMsg& notice)
{
    return noticeRuns(notice, kTemplateText);
}

Segments noticeRuns(const SystemMsg& notice, Color templateColor)
{
    const std::string* format = Text::instance()->GetTextData(notice.promptInfoId);
    if (!format)
        return {};
    Segments runs;
    auto value = notice.items.begin();
    // Values fill the coded pieces strictly in order; the code only tells a slot from plain words.
    // An unknown value still uses up its slot, so later values keep their places.
    for (const StringItem& piece : ChatManager::parseString(*format)) {
        if (piece.code == 0)
            runs.push_back({piece.text, templateColor});
        else if (value != notice.items.end())
            runs.push_back(runOf(*value++));
    }
    // With the blanks gone, an empty result means that there is nothing to show, which
    // createNotice() relies on.
    std::erase_if(runs, [](const SegmentAndColor& run) { return run.text.empty(); });
    return runs;
}

GameRollingNotice::GameRollingNotice() : m_view(create<ScrollView>(kStrip, ScrollDirection::Horizontal))
{
    const Point middle = fromBarTop(screenCenter().x, 180);
    auto* ground = add(nineSlice("zhujiem_guanggaodi_01.png"), {.at = middle, .z = -1});
    ground->setContentSize({kStrip.width, ground->getHeight()});
    add(m_view, {.at = middle - Point{kStrip.width / 2, 30}})->setTouchEnabled(false);
    setVisible(false);
    scheduleUpdate();
}

void GameRollingNotice::update(float)
{
    if (!utilUi::getIsReallyVisible(getParent()))
        return;
    setVisible(rollingNotices().getIsRollingNoticeExist());
    // m_showing is set before createNotice() runs, because that call may finish the notice at once
    // and clear the flag again.
    if (isVisible() && !std::exchange(m_showing, true))
        createNotice(rollingNotices().getCurrentRollingNotice());
}

void GameRollingNotice::createNotice(const RollingNoticeInfo& notice)
{
    writeLog(LogLevel::Exception, "GameRollingNotice::createNotice start, id: %d, param count: %d", notice.promptInfoId,
             notice.items.size());
    Segments runs = noticeRuns(notice);
    // A notice of 3 runs with 1 already counted has 2 left.
    const int runsLeft = notice.runs - rollingNotices().getRollCount();
    if (runs.empty() || runsLeft <= 0)
        return _finishShowANotice();
    runs.insert(runs.begin(), {Strprintf("%s%s%s: ", text("["), text("gonggao"), text("]")), kLackText});

    const Point start{kStrip.width, kStrip.height};
    auto* line = m_view->add(richLabel(std::move(runs), 20), {.at = start});
    const float way = kStrip.width + line->getWidth();
    // A pass is counted when it starts, and place() puts the line back for the next one.
    const Action once = act::sequence(act::call([this] { _addRollCount(); }),
                                      act::moveBy(way / kPointsPerSecond, {-way, 0}), act::place(start));
    line->run(act::sequence(act::repeat(once, static_cast<std::uint32_t>(runsLeft)),
                            act::call([this] { _finishShowANotice(); }), act::removeSelf()));
    writeLog(LogLevel::Exception, "GameRollingNotice::createNotice end");
}

void GameRollingNotice::_addRollCount()
{
    rollingNotices().addRollCount();
}

// The count must return to zero, or the next notice would lose as many passes as this one made.
void GameRollingNotice::_finishShowANotice()
{
    rollingNotices().finishShowANotice();
    rollingNotices().resetRollCount();
    m_showing = false;
}

} // namespace wuxia
