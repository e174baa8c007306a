/*
 * Reads the story files: scripts of steps to play, and the dialogues, texts, colours, heads, names
 * and characters that are looked up by id. Three tables share readStory(), which fills four script
 * slots in the order of a column list; GetContent() later picks a slot by sex and stage. That
 * column order and the index arithmetic must therefore change together.
 */
#include "config/StoryTables.h"

#include "config/RowReader.h"

namespace wuxia {
namespace {

using ScriptColumns = std::array<std::string_view, 4>;

// The columns ending in 2 come first because slots 0 and 1 serve sex 0; the female columns below
// lead for the same reason.
constexpr ScriptColumns kCampaignScripts{"before2", "after2", "before1", "after1"};
constexpr ScriptColumns kGuideScripts{"Before_Female", "After_Female", "Before_Male", "After_Male"};

StoryScript readScript(RowReader& row, std::string_view column)
{
    StoryScript script;
    if (row.value(column) != "null")
        for (const std::vector<int>& step : row.groups(column, ",", ":", 2))
            script.push_back({static_cast<StoryContentData::Kind>(step[0]), step[1]});
    return script;
}

StoryConfigData readStory(RowReader& row, std::string_view keyColumn, const ScriptColumns& columns)
{
    return {row.integer(keyColumn), row.each<4>([&](int n) { return readScript(row, columns[n - 1]); })};
}

Color readColor(RowReader& row)
{
    std::vector<int> parts = row.integers("color");
    // Exactly three parts are needed below: missing ones become 0 and extra ones are dropped, so
    // 255 and 128 alone give 255, 128, 0.
    parts.resize(3);
    return {static_cast<std::uint8_t>(parts[0]), static_cast<std::uint8_t>(parts[1]),
            static_cast<std::uint8_t>(parts[2])};
}

} // namespace

const StoryScript& StoryConfigData::GetContent(int sex, int stage) const
{
    // Row 0 gives its "before" script at any stage. For sex 1 and stage 1, row 7 reads slot 2 + 1
    // = 3, but row 0 reads slot 2.
    const bool after = stage != 0 && id != 0;
    return scripts[(sex != 0 ? 2 : 0) + (after ? 1 : 0)];
}

StoryConfigData StoryConfig::read(RowReader& row)
{
    return readStory(row, "fbId", kCampaignScripts);
}

StoryConfigData StoryNewGuidConfig::read(RowReader& row)
{
    return readStory(row, "ID", kGuideScripts);
}

StoryGateConfigData StoryGateConfig::read(RowReader& row)
{
    // gateId is read twice because the nested story needs its own id: GetContent() tests that one.
    return {
        .gateId = row.integer("gateId"),
        .characters = row.series<9>("Pos", "_Character"),
        .rCharacters = row.series<9>("Pos", "_RCharacter"),
        .story = readStory(row, "gateId", kCampaignScripts),
    };
}

// A missing dialogue reads as a row of default values, so its id is 0 and not the one asked for.
DialogueConfigData DialogueConfig::read(RowReader& row)
{
    return {
        .id = row.integer("id"),
        .nameId = row.integer("nameId"),
        .headId = row.integer("headId"),
        .side = row.integer("side"),
        .content = row.integers("content"),
    };
}

StoryTextConfigData StoryTextConfig::read(RowReader& row)
{
    return {
        .id = row.integer("id"),
        .content = row.text("content"),
        .colorId = row.integer("colorId"),
    };
}

ColorConfigData ColorConfig::read(RowReader& row)
{
    return {
        .id = row.integer("id"),
        .color = readColor(row),
    };
}

HeadConfigData HeadConfig::read(RowReader& row)
{
    return {
        .id = row.integer("id"),
        .file = row.text("file"),
    };
}

NameConfigData NameConfig::read(RowReader& row)
{
    return {
        .id = row.integer("id"),
        .name = row.text("name"),
    };
}

StoryCharacterConfigData StoryCharacterConfig::read(RowReader& row)
{
    return {
        .characterId = row.integer("characterId"),
        .name = row.text("name"),
        .colorId = row.integer("colorId"),
        .modelId = row.integer("modelId"),
    };
}

} // namespace wuxia
