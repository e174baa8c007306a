/*
 * Turns the numbers of the heart tables into what a screen shows: a row, a colour, an attribute's
 * name and value, and the progress within a level. Names and values both go through attributeOf(),
 * so one table decides what a type means. Unknown ids and types get a default answer, not a null.
 */
#include "widgets/hearts/HeartTexts.h"

#include "base/Check.h"
#include "base/Text.h"
#include "config/ConfigTables.h"
#include "config/XinfaTables.h"
#include "data/ResourceData.h"

namespace wuxia {
namespace {

using Values = const XinfaAttributeData&;

struct HeartAttribute {
    std::string_view textKey;
    int (*value)(Values);
};

/// By type, from 1.
constexpr HeartAttribute kAttributes[] = {
    {"qixue", [](Values v) { return v.attributes.blood; }},
    {"wugong", [](Values v) { return v.attributes.phyAttack; }},
    {"wufang", [](Values v) { return v.attributes.phyDF; }},
    {"juegong", [](Values v) { return v.attributes.uniAttack; }},
    {"juefang", [](Values v) { return v.attributes.uniDF; }},
    {"mingzhong", [](Values v) { return v.attributes.hit; }},
    {"shanbi", [](Values v) { return v.attributes.dodge; }},
    {"baoji", [](Values v) { return v.attributes.crit; }},
    {"renxing", [](Values v) { return v.attributes.tenacity; }},
    {"qixue", [](Values v) { return v.bloodRate; }},
    {"gongji", [](Values v) { return v.phyAttackRate; }},
};
// Types 1 to 5 are plain numbers, 6 to 11 hundredths of a percent. Whoever reorders kAttributes
// must change this too.
constexpr int kLastFlatType = 5;

const HeartAttribute* attributeOf(int type)
{
    return type >= 1 && type <= std::ssize(kAttributes) ? &kAttributes[type - 1] : nullptr;
}

} // namespace

const XinFaConfigData& heartRow(int heartId)
{
    // Static, because the caller gets a reference that has to outlive this call.
    static const XinFaConfigData unknown{.XinfaQua = 1};
    const XinFaConfigData* row = XinFaConfig::instance()->GetXinFaConfigData(heartId);
    return check(row, "GetXinfaConfigData failed") ? *row : unknown;
}

Color heartColor(int heartId)
{
    return ResourceData::GetColorByQua(heartRow(heartId).XinfaQua);
}

std::string heartAttributeName(int type)
{
    const HeartAttribute* attribute = attributeOf(type);
    return attribute ? text(attribute->textKey) : "";
}

int heartAttributeValue(int type, const XinfaAttributeData& attributes)
{
    const HeartAttribute* attribute = attributeOf(type);
    return attribute ? attribute->value(attributes) : 0;
}

std::string heartValueText(int type, int value)
{
    if (type >= 1 && type <= kLastFlatType)
        return std::to_string(value);
    // 250 leaves a remainder and gives "2.5%"; 300 divides evenly and gives "3%" without a
    // decimal.
    return (value % 100 == 0 ? std::to_string(value / 100) : Strprintf("%.1f", value / 100.f)) + "%";
}

HeartProgress heartProgress(int quality, int level, int totalExp)
{
    const XinFaExp& table = *XinFaExp::instance();
    const bool atTop = level >= table.getMaxLevel(quality);
    // A level's row holds what it costs to reach that level, so a heart at level 3 is measured
    // against row 4. At the top there is no next level, and its own row serves. A missing row
    // gives needed 0, which percent() reports as 100.
    const XinFaExpData* row = table.GetXinFaExpData(quality, atTop ? level : level + 1);
    const int needed = row ? row->LevelUpExp : 0;
    return {atTop ? needed : table.getCurrentExp(quality, level, totalExp), needed};
}

} // namespace wuxia
