/*
 * Turns a hall's level into a list of attribute gains and lets each gain float up from the
 * building as a picture with a number. The one-argument runBuildAtr() reads the gains from the
 * table row for the level and passes them to the other overload, which shows whatever list it is
 * given. Both halves rest on kWords, which ties an attribute to its picture and its table column.
 */
#include "features/city/map/BuildAtrNode.h"

#include "base/Check.h"
#include "config/MethodTables.h"
#include "config/SpiritTables.h"
#include "data/GameData.h"
#include "features/city/harvest/CollectResShow.h"
#include "features/city/map/BuildSceneLayer.h"
#include "features/city/map/BulidScene.h"
#include "toolkit/Layout.h"

namespace wuxia::BuildAtrNode {
namespace {

// Must not reach GetAddAttribute(); both versions of gainOf() deal with such a word before they
// ask for a column.
constexpr int kNoColumn = -1;

struct Word {
    BuildAtrType attribute;
    std::string_view picture;
    /// What a technique row's GetAddAttribute calls it.
    int column = kNoColumn;
};

// The order of the entries is the order in which gainsAt() lists the gains and so in which they
// rise. The column numbers do not follow it: InnerAttack comes fourth but is column 2, so an
// entry's index cannot stand in for its column.
constexpr Word kWords[] = {
    {BuildAtrType::Blood, "word_zd_20.png", 0},           {BuildAtrType::PhysicalAttack, "word_zd_11.png", 1},
    {BuildAtrType::PhysicalDefence, "word_zd_12.png", 3}, {BuildAtrType::InnerAttack, "word_zd_13.png", 2},
    {BuildAtrType::InnerDefence, "word_zd_14.png", 4},    {BuildAtrType::Hit, "word_zd_15.png", 5},
    {BuildAtrType::Dodge, "word_zd_17.png", 7},           {BuildAtrType::Crit, "word_zd_16.png", 6},
    {BuildAtrType::Tenacity, "word_zd_18.png", 8},        {BuildAtrType::FirstAttack, "word_zd_51.png"},
};

int gainOf(const MetaTecConfigData& row, const Word& word)
{
    return word.column == kNoColumn ? 0 : row.GetAddAttribute(word.column);
}

int gainOf(const MethodTecConfigData& row, const Word& word)
{
    // Blood counts as 0 here and is therefore never shown for this table. FirstAttack has a field
    // of its own in the row instead of a column.
    if (word.attribute == BuildAtrType::Blood)
        return 0;
    return word.attribute == BuildAtrType::FirstAttack ? row.firstAttack : row.GetAddAttribute(word.column);
}

// Works for a table whose row type has a gainOf() overload. Zero gains are dropped but negative
// ones are kept, and a level without a row gives an empty list, which runBuildAtr() takes as
// nothing to show.
template <class Table>
std::vector<BuildAtrInfo> gainsAt(int level)
{
    std::vector<BuildAtrInfo> gains;
    if (const auto* row = Table::instance()->find(level))
        for (const Word& word : kWords)
            if (const int value = gainOf(*row, word))
                gains.push_back({word.attribute, value});
    return gains;
}

Node* makeWord(const BuildAtrInfo& info)
{
    Node* word = group();
    // Cut to a whole number so that the number starts on a whole point: a picture 57.6 wide puts
    // it at 57.
    const float width =
        std::trunc(word->add(sprite(getBuildAtrFile(info.attribute)), {.anchor = kBottomLeft})->getWidth());
    const Node* number = word->add(gainLabel(info.value), {.at = {width, 0}});
    // The caller centres the word by this width, so it has to span both the picture and the
    // number.
    word->setContentSize({width + number->getWidth(), number->getHeight()});
    return word;
}

} // namespace

std::string_view getBuildAtrFile(BuildAtrType attribute)
{
    const auto word = std::ranges::find(kWords, attribute, &Word::attribute);
    return check(word != std::end(kWords), "getBuildAtrFile failed") ? word->picture : "";
}

void runBuildAtr(int buildingId)
{
    // Other buildings leave here quietly, before the check below could complain about a missing
    // record.
    if (buildingId != building::kMethodHall && buildingId != building::kSpiritHall)
        return;
    const BuildInfo* record = gameData().GetBuildInfo(buildingId);
    if (check(record, "GetBuildInfo failed"))
        runBuildAtr(buildingId, buildingId == building::kMethodHall ? gainsAt<MethodTecConfig>(record->level)
                                                                    : gainsAt<MetaTecConfig>(record->level));
}

void runBuildAtr(int buildingId, std::span<const BuildAtrInfo> infos)
{
    const BulidScene* map = BulidScene::getSingletonPtr();
    Node* layer = map ? map->layerOf(buildingId) : nullptr;
    const BuildInfo* record = gameData().GetBuildInfo(buildingId);
    // An empty list or an absent map layer is a normal reason to show nothing; only a missing
    // record goes through check(), and it is tested last.
    if (infos.empty() || !layer || !check(record, "GetBuildInfo failed"))
        return;
    loadAtlas("world_atr.plist");
    // The record's position is an offset from the middle of the layer.
    const Point site = centerOf(layer) + record->GetPos();
    float wait = 0;
    for (const BuildAtrInfo& info : infos) {
        // Each word is added hidden, since it would otherwise stand on the building until its
        // delay is over.
        Node* word = makeWord(info);
        // Centred on the building, on a whole point.
        layer
            ->add(word, {.at = {std::trunc(site.x - word->getWidth() / 2), site.y},
                         .anchor = kBottomLeft,
                         .z = kTopmostZ,
                         .visible = false})
            ->run(act::sequence(act::delay(wait), act::show(), act::moveBy(1, {0, 200}), act::removeSelf()));
        // Words start 0.3 s apart and climb 200 points in one second, so neighbours stay 60 points
        // apart and up to four are in flight together.
        wait += 0.3f;
    }
}

} // namespace wuxia::BuildAtrNode
