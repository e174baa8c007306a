/*
 * Fills the part of the building panel that tells what the next level brings. _showNextLevelInfo()
 * picks the form by building: two lines of text for the wall, the storage and the investiture, or
 * two columns, current and next, for the method hall, the forge and the spirit hall. Panels that
 * ask for it also get a row of cards for the items that open next. Only a list too tall for its
 * view is kept in m_list, which is what makes the base panel's update drive the scroll arrows.
 */
#include "config/CityTables.h"
#include "config/HeroTables.h"
#include "config/MethodTables.h"
#include "config/SpiritTables.h"
#include "features/city/build/BuildInfoItem.h"
#include "features/city/build/BuildRules.h"
#include "features/city/build/GameBuildBasePanel.h"
#include "toolkit/Layout.h"
#include "toolkit/StockEffects.h"
#include "toolkit/views/ScrollView.h"
#include "widgets/spirits/CMetaBottleEx.h"

namespace wuxia {
namespace {

constexpr Size kListView{557, 186};
constexpr float kRowPitch = 38;
constexpr int kUpArrowTag = 10004;
constexpr int kDownArrowTag = 10005;
constexpr int kListTag = 10006;

enum class Column { Current, Next };

Point _getNextLevelInfoPos(int line)
{
    return fromTopLeft(393, line == 1 ? 150 : 180);
}

// Rows are numbered from the top, but y grows upwards from the bottom of the content. With 5 rows,
// row 0 lies at 4 * 38 = 152 and row 4 at 0.
Point _getBuildInfoItemPos(Column column, int row, int rows)
{
    return {column == Column::Next ? 288 : 0, static_cast<float>(rows - row - 1) * kRowPitch};
}

// Cards stand 174 apart: the first three have their centres at x = 128, 302 and 476.
Point _getNextItemImgPos(int index)
{
    return fromTopLeft(static_cast<float>(128 + 174 * index), 365);
}

// Gives the name and the present value, and with a next level also an arrow and the new value.
// Without one, `next` is ignored and callers may pass 0.
std::string changeLine(std::string_view key, int now, int next, bool hasNextLevel)
{
    const std::string line = Strprintf("%s %d", text(key), now);
    return hasNextLevel ? line + text("arrow_right") + std::to_string(next) : line;
}

// A heading shows its key in its own colour, and its value is not used. In the next column the
// value is a run of its own, so that it alone turns gold.
Segments runsOf(const LevelEntry& entry, Column column)
{
    if (entry.heading)
        return {{text(entry.key) + " :", *entry.heading}};
    const std::string name = text(entry.key) + " : ";
    if (column == Column::Current)
        return {{name + entry.value, kPlainText}};
    return {{name, kPlainText}, {entry.value, kGoldText}};
}

void addColumn(Node& content, Column column, int buildingId, int level)
{
    const bool isNext = column == Column::Next;
    const Segments title{{Strprintf("%s : %d", text(isNext ? "xiayidengji" : "dangqiandengji"), level),
                          isNext ? kValueText : kPlainText}};
    // The title is an item like the others and so counts as a row in the placing below.
    std::vector<Node*> items{create<BuildInfoItem>(title, true)};
    for (const LevelRow& row : techniqueRows(buildingId, level)) {
        // A row of any other size is drawn from its first entry, so a row must hold at least one.
        items.push_back(row.size() == 2 ? create<BuildInfoItem>(runsOf(row[0], column), runsOf(row[1], column))
                                        : create<BuildInfoItem>(runsOf(row[0], column), false));
    }
    // Placed only once all items are collected, because the height of each depends on how many
    // there are.
    for (int row = 0; Node * item : items)
        content.add(item, {.at = _getBuildInfoItemPos(column, row++, static_cast<int>(items.size()))});
}

/// Fits a card's picture into the card, enlarging a small one as well.
Node* cardPicture(const std::string& file)
{
    Node* picture = sprite(file);
    // The tighter side decides: 260 by 97 is scaled by 0.5, and 65 by 40 by 2. Taking at least 1
    // for each side avoids dividing by zero for an empty picture.
    picture->setScale(std::min(130 / std::max(1.f, picture->getWidth()), 97 / std::max(1.f, picture->getHeight())));
    return picture;
}

/// The id comes from the table of that building's items.
Node* _createOpenItemImg(int buildingId, int itemId)
{
    constexpr Point kPicturePlace{0, -10};
    Node* card = group();
    Node* ground = card->add(sprite("under_jianzhudi_04.png"));
    // Width and height are scaled separately, so the ground covers 151 by 116 whatever its
    // proportions.
    ground->setScale(151 / ground->getWidth(), 116 / ground->getHeight());

    std::string name;
    if (buildingId == building::kMethodHall) {
        const MethodConfigData& method = *MethodConfig::instance()->GetMethodConfigData(itemId);
        name = method.Name;
        card->add(cardPicture("icon_method/" + method.Icon), {.at = kPicturePlace, .z = 1});
    } else if (buildingId == building::kSpiritHall) {
        name = MetaConfig::instance()->GetMetaData(itemId)->Name;
        auto* bottle = card->add(create<CMetaBottleEx>(itemId), {.z = 1});
        bottle->setPercent(80);
        bottle->setMethodNum(false);
        bottle->bobFrom(kPicturePlace, 8);
    } else if (buildingId == building::kInvestiture) {
        const XuanRankConfigData& rank = *XuanRankConfig::instance()->GetXuanRankConfigData(itemId);
        name = rank.Name;
        Node* picture =
            card->add(cardPicture(Strprintf("%s%s", "icon_xuanRank/", rank.Icon)), {.at = kPicturePlace, .z = 1});
        picture->add(playLooped("texiao/ui/sftx_pt_01/sftx_pt_01.ani"), {.at = centerOf(picture), .z = 1});
    } else {
        // Other buildings get the bare ground, without picture or name.
        return card;
    }
    card->add(label(name, 18, kPlainText), {.at = {0, 45}, .z = 2});
    return card;
}

} // namespace

void GameBuildBasePanel::_showNextLevelInfo(const BuildInfo& building)
{
    // At the level limit there is no next level, and the forms below leave out their next values.
    const bool hasNextLevel = building.level < buildingRow(m_buildId).levelLimit;
    switch (m_buildId) {
    case building::kWall: _showNextLevelInfo_wall(hasNextLevel); break;
    case building::kStorage: _showNextLevelInfo_storage(building.level, hasNextLevel); break;
    case building::kInvestiture: _showNextLevelInfo_investiture(building.level); break;
    case building::kMethodHall:
    case building::kForge:
    case building::kSpiritHall: showTechniqueList(building.level, hasNextLevel); break;
    default: break;
    }
    // Independent of the form above: it rests on the panel's constructor argument, not on the
    // building.
    if (m_showOpenItems)
        showOpenItems(building.level);
}

void GameBuildBasePanel::_showNextLevelInfoFont()
{
    add(label(text("next_level_usage"), 18, kPlainText), {.at = fromTopLeft(393, 108), .anchor = kLeft, .z = 1});
}

void GameBuildBasePanel::addInfoLine(int line, std::string_view words)
{
    add(label(words, 18, kPlainText), {.at = _getNextLevelInfoPos(line), .anchor = kLeft, .z = 1});
}

void GameBuildBasePanel::_showNextLevelInfo_wall(bool hasNextLevel)
{
    _showNextLevelInfoFont();
    addInfoLine(1, changeLine("chengqiang_next_level_01", 1000, 1200, hasNextLevel));
    addInfoLine(2, changeLine("chengqiang_next_level_02", 4, 5, hasNextLevel));
}

void GameBuildBasePanel::_showNextLevelInfo_storage(int level, bool hasNextLevel)
{
    const StorageConfigData* now = StorageConfig::instance()->find(level);
    // Null at the level limit, and also when the table has no row for the next level.
    const StorageConfigData* next = hasNextLevel ? StorageConfig::instance()->find(level + 1) : nullptr;
    _showNextLevelInfoFont();
    // Without a row for the present level the caption stands alone.
    if (!now)
        return;
    // The pointer doubles as the flag for a next level, so the 0 that stands in for a missing row
    // is never printed.
    addInfoLine(1, changeLine("cangku_next_level_01", now->MaxLumber, next ? next->MaxLumber : 0, next));
    addInfoLine(2, changeLine("cangku_next_level_02", now->MaxStone, next ? next->MaxStone : 0, next));
}

void GameBuildBasePanel::_showNextLevelInfo_investiture(int level)
{
    const NextOpening ranks = nextOpening(building::kInvestiture, level);
    // With no rank left to open, one line replaces the level and the names.
    if (ranks.ids.empty())
        return addInfoLine(1, text("xuanjieyikaiqiwanbi"));

    std::string names;
    for (const int rank : ranks.ids)
        names += XuanRankConfig::instance()->Get_name(rank) + " ";
    addInfoLine(1, Strprintf("%s: LV%d", text("xiayixuanjiekaiqidengji"), ranks.level));
    addInfoLine(2, text("kaifangxindexuanjie") + ": " + names);
}

void GameBuildBasePanel::showTechniqueList(int level, bool hasNextLevel)
{
    // One row more than the entries, for the title: 6 entries make 7 * 38 = 266. The height
    // follows the present level's rows, also when that level is 0.
    const float height = kRowPitch * static_cast<float>(1 + techniqueRows(m_buildId, level).size());
    auto* list = add(create<ScrollView>(kListView, ScrollDirection::Vertical, kControlPriority),
                     {.at = fromTopLeft(362, 268), .z = 0, .tag = kListTag});
    list->setContentSize({kListView.width, height});
    // Starts the list at its top: a height of 266 gives 190 - 266 = -76. The 190 is 4 more than
    // the view's height, which is less than the margin of 5 in updateArrows(), so the up arrow
    // stays hidden at first.
    list->setContentOffset({0, 190 - height});

    Node& content = *list->getContainer();
    // A building at level 0 has nothing to show yet, so its left column stays empty.
    if (level > 0)
        addColumn(content, Column::Current, m_buildId, level);
    if (hasNextLevel) {
        // Sits between the columns, level with the title row.
        content.add(sprite("qianghua_jiantou_001.png"), {.at = {276, height - 20}, .z = 2});
        addColumn(content, Column::Next, m_buildId, level + 1);
    }

    // Up to 196 the list counts as fitting: 5 rows make 190 and stay fixed, 6 make 228 and scroll.
    // For a fixed list m_list stays null and no arrows are made.
    if (height <= kListView.height + 10)
        return list->setTouchEnabled(false);
    // The list and its arrows are set together, since updateArrows() uses both arrows as soon as
    // m_list is not null.
    m_list = list;
    _showArrow();
}

void GameBuildBasePanel::_showArrow()
{
    // Both arrows are the same picture, turned a quarter either way, and they bob in opposite
    // directions.
    m_upArrow =
        add(sprite("t_jiantou_003.png"), {.at = fromTopLeft(915, 96), .z = 3, .tag = kUpArrowTag, .rotation = -90});
    m_upArrow->run(act::bob(0.5f, {0, 10}));
    m_downArrow =
        add(sprite("t_jiantou_003.png"), {.at = fromTopLeft(915, 257), .z = 3, .tag = kDownArrowTag, .rotation = 90});
    m_downArrow->run(act::bob(0.5f, {0, -10}));
}

void GameBuildBasePanel::showOpenItems(int level)
{
    const NextOpening next = nextOpening(m_buildId, level);
    // With nothing left to open, the heading is left out along with the cards.
    if (next.ids.empty())
        return;
    add(label(Strprintf("LV%d%s", next.level, text(next.captionKey)), 18, kValueText),
        {.at = fromTopLeft(480, 292), .z = 1});
    for (int index = 0; const int id : next.ids)
        add(_createOpenItemImg(m_buildId, id), {.at = _getNextItemImgPos(index++), .z = 1});
}

} // namespace wuxia
