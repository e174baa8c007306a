/*
 * Fills the guide, interface, tip and text tables and answers the queries that need more than a
 * plain find. Each read copies the named columns of one row into a record, which the table bases
 * then look up by key or position. Guide texts go one step further: getVecSegment fetches the text
 * of an id and step, and getVecSegByString cuts it into coloured runs, with toColor reading each
 * colour mark.
 */
#include "config/GuideTables.h"

#include "base/Random.h"
#include "config/RowReader.h"

#include <charconv>

namespace wuxia {
namespace {

constexpr std::size_t kColorDigits = 6;

/// From up to three pairs of hexadecimal digits; a pair that is missing or unreadable gives 0.
Color toColor(std::string_view digits)
{
    // Starts at zero because from_chars leaves its target alone when it can read no digit. The
    // loop needs both digits of a pair, so "FF8" gives 255, 0, 0.
    std::array<std::uint8_t, 3> parts{};
    for (std::size_t i = 0; i < parts.size() && 2 * i + 2 <= digits.size(); ++i)
        std::from_chars(digits.data() + 2 * i, digits.data() + 2 * i + 2, parts[i], 16);
    return {parts[0], parts[1], parts[2]};
}

} // namespace

NewStepConfigData NewStepConfig::read(RowReader& row)
{
    return {
        .NewStepID = row.integer("NewStepID"),
        .NextStep = row.integer("NextStep"),
        .goods = row.items<4>("GoodID", "Num"),
    };
}

NewStepTextConfigData NewStepTextConfig::read(RowReader& row)
{
    return {
        .ID = row.integer("ID"),
        .Step = row.integer("Step"),
        .Text = row.text("Text"),
    };
}

std::string NewStepTextConfig::getStepText(int id, int step) const
{
    const Row* row = find(id, step);
    return row ? row->Text : std::string();
}

std::vector<SegmentAndColor> NewStepTextConfig::getVecSegment(int id, int step) const
{
    return getVecSegByString(getStepText(id, step));
}

std::vector<SegmentAndColor> NewStepTextConfig::getVecSegByString(std::string_view text)
{
    std::vector<SegmentAndColor> segments;
    Color color = kWhite;
    // Each turn takes the run up to the next mark or line break, then sets the colour for what
    // follows. "ab#FF0000cd\nef" gives "ab" in white, "cd" in red and "ef" in white. A mark at the
    // very start of the rest adds no empty run.
    while (!text.empty()) {
        const std::size_t end = text.find_first_of("#\n");
        if (end != 0)
            segments.push_back({std::string(text.substr(0, end)), color});
        if (end == text.npos)
            break;
        const bool isMark = text[end] == '#';
        // substr stops at the end of the text, so a mark cut short yields fewer digits, and
        // removing digits.size() characters below cannot run past the end. All the characters
        // taken here are dropped, hexadecimal or not.
        const std::string_view digits = text.substr(end + 1, isMark ? kColorDigits : 0);
        color = isMark ? toColor(digits) : kWhite;
        text.remove_prefix(end + 1 + digits.size());
    }
    return segments;
}

InterfaceConfigData InterfaceConfig::read(RowReader& row)
{
    return {
        .ID = row.integer("ID"),
        .Name = row.text("Name"),
        .Icon = row.text("Icon"),
        .OpenLevel = row.integer("OpenLevel"),
    };
}

std::vector<InterfaceConfigData> InterfaceConfig::GetVecInterfaceConfigWithLevel(int level) const
{
    std::vector<Row> open;
    for (const auto& [id, topic] : rows())
        if (topic.OpenLevel <= level)
            open.push_back(topic);
    return open;
}

std::vector<InterfaceConfigData> InterfaceConfig::topicsToShow(int level) const
{
    std::vector<Row> open = GetVecInterfaceConfigWithLevel(level);
    needed(open.empty() ? nullptr : &open.front(), "InterfaceConfig has no topic open at level %d", level);
    return open;
}

std::string TipsConfig::read(RowReader& row)
{
    return row.text("text");
}

std::string TipsConfig::GetRandomText() const
{
    // The empty table is answered first, as the upper bound would otherwise be -1 with no row to
    // index.
    return rows().empty() ? std::string() : rows()[utilRandom::randInt(0, static_cast<int>(rows().size()) - 1)];
}

TextData Text::read(RowReader& row)
{
    return {
        .ID = row.integer("ID"),
        .Text = row.text("Text"),
    };
}

} // namespace wuxia
