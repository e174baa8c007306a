/*
 * Builds what the reminder panel shows of a level-up: a name, a level, the news text and a
 * picture. Each cardOf() looks up the row for the notice's level, cuts its text with
 * cutMsgContent() and adds an icon. A missing row leaves the news empty instead of failing. Hero
 * gains go another way, through gainLines().
 */
#include "features/mainui/reminders/UpgradeCards.h"

#include "base/Text.h"
#include "config/CityTables.h"
#include "config/PlayerTables.h"
#include "data/Lookup.h"
#include "data/UserInfo.h"
#include "data/city/CityRecords.h"
#include "toolkit/Layout.h"

namespace wuxia {
namespace {

/// How a building's picture is framed in the board's small window.
struct Framing {
    int buildingId = 0;
    Point anchor{0.5f, 0.5f};
    float scale = 0.65f;
    int tag = kNoTag;
};

// Fields left out keep the defaults of Framing, so the method hall has scale 0.65. Only the wall
// carries tag 100, which UpgradeRemindPanel compares with its kPlacedIconTag.
constexpr Framing kFramings[] = {
    {building::kWall, {0.6f, 0.5f}, 0.65f, 100}, {building::kStorage, {0.5f, 0.5f}, 0.6f},
    {building::kMethodHall, {0.5f, 0.45f}},      {building::kForge, {0.55f, 0.3f}},
    {building::kInvestiture, {0.6f, 0.3f}},
};

// The order here is the order of the lines on the board.
constexpr std::pair<std::string_view, int HeroAttributeData::*> kGainOrder[] = {
    {"qixue", &HeroAttributeData::blood},      {"wugong", &HeroAttributeData::phyAttack},
    {"wufang", &HeroAttributeData::phyDF},     {"juegong", &HeroAttributeData::uniAttack},
    {"juefang", &HeroAttributeData::uniDF},    {"mingzhong", &HeroAttributeData::hit},
    {"shanbi", &HeroAttributeData::dodge},     {"baoji", &HeroAttributeData::crit},
    {"renxing", &HeroAttributeData::tenacity},
};

Node* buildingIcon(const BuildDetailConfigData& row)
{
    // A building without an entry is centred at scale 0.65 and has no tag.
    const Framing* special = findElementBy(kFramings, &Framing::buildingId, row.BuildID);
    const Framing framing = special ? *special : Framing{};
    Sprite* icon = sprite("gameScene_building/" + row.Pic);
    icon->setAnchor(framing.anchor);
    icon->setScale(framing.scale);
    icon->setTag(framing.tag);
    return icon;
}

UpgradeNews newsOf(const auto* row)
{
    return row ? cutMsgContent(row->Text) : UpgradeNews{};
}

} // namespace

UpgradeNews cutMsgContent(std::string_view message)
{
    // "[ab]cd" gives caption "ab" and text "cd". Without a '[' the second search starts at npos
    // and fails too, so the message stays whole even if it holds a ']'.
    const std::size_t open = message.find('[');
    const std::size_t close = message.find(']', open);
    if (close == std::string_view::npos)
        return {"", std::string(message == "null" ? "" : message)};
    return {std::string(message.substr(open + 1, close - open - 1)), std::string(message.substr(close + 1))};
}

UpgradeCard cardOf(const SPlayerUpgradeMsg& notice)
{
    return {user().name, notice.level, newsOf(BanneretConfig::instance()->GetDataByLevel(notice.level)),
            sprite(user().GetUserIcon())};
}

UpgradeCard cardOf(const SBuildingUpgradeMsg& notice)
{
    const auto* building = BuildConfig::instance()->GetBuildConfigData(notice.buildingId);
    const auto* row = BuildDetailConfig::instance()->find(notice.buildingId, notice.level);
    // The name depends on the building alone, the news and the icon on the row of that level, so a
    // card may have a name and no picture.
    return {building ? building->BuildName : "", notice.level, newsOf(row), row ? buildingIcon(*row) : nullptr};
}

UpgradeCard cardOf(const SResTecUpgradeMsg& notice)
{
    const bool isLumbering = notice.kind == ResourceInfo::kLumber;
    loadAtlas("cangku_panel.plist");
    Sprite* icon = sprite(isLumbering ? "cangku_shumu_001.png" : "cangku_shitou_001.png");
    icon->setScale(0.6f);
    return {text(isLumbering ? "famujineng" : "caishijineng"), notice.level,
            newsOf(HillTecConfig::instance()->find(notice.kind, notice.level)), icon};
}

// An attribute with no gain is left out, so the result may be empty.
std::vector<SShowHeroInfo> gainLines(const HeroAttributeData& gains)
{
    std::vector<SShowHeroInfo> lines;
    for (const auto& [key, attribute] : kGainOrder)
        if (gains.*attribute != 0)
            lines.push_back({text(key), Strprintf("+%d ", gains.*attribute)});
    return lines;
}

} // namespace wuxia
