/*
 * Turns sweep results into coloured text and keeps them in a scrolling list with the newest at the
 * bottom. raidRun makes one coloured piece, describeGains joins such pieces, and append makes a
 * label of the whole. The labels are children of the container while m_entries keeps their order,
 * so both must change together.
 */
#include "features/campaign/sweep/RaidScroll.h"

#include "base/Check.h"
#include "base/Format.h"
#include "base/Text.h"
#include "data/goods/GoodsInfo.h"
#include "toolkit/Style.h"
#include "toolkit/text/CColorLabel.h"

namespace wuxia {
namespace {

constexpr std::string_view kColorFlag = "%c";
constexpr float kLineHeight = 25;
constexpr float kScrollSecondsPerPoint = 0.003f;

float heightOf(const CColorLabel* entry)
{
    // Adds one line as a gap: a text 50 high takes up 75.
    return entry->getLabelSize().height + kLineHeight;
}

std::string describeGain(std::string_view key, int amount, std::string_view ending)
{
    return raidRun(kPlainText, text(key)) + raidRun(kValueText, std::to_string(amount)) + raidRun(kPlainText, ending);
}

} // namespace

std::string raidEndText(RaidEnd end)
{
    constexpr std::string_view kKeys[] = {"shaodangtishi_1", "shaodangtishi_2", "shaodangtishi_3", "shaodangtishi_4"};
    // The reasons count from 1 and the keys from 0, so reason 1 takes the first key.
    const int number = static_cast<int>(end);
    if (!check(number >= 1 && number <= std::ssize(kKeys), "FinishRaid failed"))
        return {};
    return std::string(text(kKeys[number - 1]));
}

std::string raidRun(Color color, std::string_view words)
{
    // The flag is passed as an argument, so its percent sign is not read as part of the format.
    return Strprintf("%s%s%s", kColorFlag, CColorLabel::colorByteToString(color), words);
}

std::string describeGains(const sFBRaidInfo& round)
{
    std::string gains = describeGain("huodeweiwang", round.prestige, ",") +
                        describeGain("huodexiakejinyan", round.heroExp, ",") +
                        describeGain("huodejingbi", round.copper, round.itemIds.empty() ? "." : ",");
    if (!round.itemIds.empty())
        gains += raidRun(kPlainText, text("huodewupingjiangli"));
    // By reference, because the last item is told by its address. With the ids 7 and 7, comparing
    // values would put a full stop after the first as well.
    for (const int& itemId : round.itemIds) {
        const SGoods item = SGoods::item(itemId, 1);
        gains += raidRun(GoodsInfo::getGoodsNameColor(item), GoodsInfo::getGoodsShowName(item, false)) +
                 raidRun(kPlainText, &itemId == &round.itemIds.back() ? "." : ",");
    }
    return gains;
}

RaidScroll::RaidScroll(Size viewSize, int touchPriority)
    : ScrollView(viewSize, ScrollDirection::Vertical, touchPriority)
{}

void RaidScroll::append(std::string_view entry)
{
    if (m_entries.size() == kMaxEntries) {
        m_entries.front()->removeFromParent();
        m_entries.pop_front();
    }
    m_entries.push_back(
        getContainer()->add(create<CColorLabel>(entry, 18, getViewSize().width, kLineHeight, kColorFlag)));

    // Both are read before the new layout, which changes the content size they belong to.
    const float offset = getContentOffset().y;
    const bool moving = isScrollingByItself();
    UpdateRaidScroll();
    // The shift that leaves the older entries where they were; the scroll takes as long as the entry is high.
    const float height = heightOf(m_entries.back());
    // In a view 228 high, a fourth entry of 75 makes the content 300 high and the lowest offset
    // -72, so the growth is 72. From offset 0 the list is set to -72, where the older entries seem
    // to stand still, and then scrolls to the end in 75 * 0.003 = 0.225 seconds. A player who has
    // scrolled up stays at the same entries.
    const float growth = std::min(height, -minContainerOffset().y);
    stopScrolling();
    setContentOffset({0, moving ? 0 : offset - growth});
    if (!moving && offset == 0)
        setContentOffsetInDuration({}, height * kScrollSecondsPerPoint);
}

void RaidScroll::UpdateRaidScroll()
{
    float height = 0;
    for (CColorLabel* entry : m_entries)
        height += heightOf(entry);
    // A list that does not fill the view yet hangs from its top.
    float top = std::max(height, getViewSize().height);
    setContentSize({getViewSize().width, top});
    for (CColorLabel* entry : m_entries) {
        entry->setPosition(0, top);
        top -= heightOf(entry);
    }
}

void RaidScroll::clear()
{
    getContainer()->removeAllChildren();
    // Emptied before the layout, which would otherwise read labels that have just been removed.
    m_entries.clear();
    UpdateRaidScroll();
    stopScrolling();
    setContentOffset({});
}

} // namespace wuxia
