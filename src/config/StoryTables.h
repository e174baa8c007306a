#pragma once

#include "base/Color.h"
#include "config/Table.h"

#include <array>

namespace wuxia {

struct StoryContentData {
    enum class Kind { Video, Dialogue, Animation };

    Kind kind = Kind::Video;
    int id = 0;

    bool operator==(const StoryContentData&) const = default;
};

using StoryScript = std::vector<StoryContentData>;

struct StoryConfigData {
    int id = 0;
    /// Before and after the fight for sex 0, then the same for sex 1.
    std::array<StoryScript, 4> scripts;

    /// Stage 0 is before the fight, 1 after it. The opening story, row 0, has only a "before".
    const StoryScript& GetContent(int sex, int stage = 0) const;
};

class StoryConfig : public KeyedTable<StoryConfig, StoryConfigData, &StoryConfigData::id, Keep::Last> {
public:
    static constexpr std::string_view kPath = "config/story/StoryConfig.xml";
    static Row read(RowReader& row);

    static constexpr int kOpening = 0;

    const Row* GetStoryConfigData(int copyId) const { return find(copyId); }
    /// A copy may go without a story, the game's opening may not: a missing one is told as a damaged table.
    const Row* openingToTell() const { return needed(find(kOpening), "StoryConfig has no opening story"); }
};

class StoryNewGuidConfig : public KeyedTable<StoryNewGuidConfig, StoryConfigData, &StoryConfigData::id, Keep::Last> {
public:
    static constexpr std::string_view kPath = "config/story/StoryNewGuidConfig.xml";
    static Row read(RowReader& row);

    const Row* GetStoryNewGuidConfigData(int id) const { return find(id); }
};

/// A scripted fight: rows of StoryCharacterConfig by slot, for either side.
struct StoryGateConfigData {
    int gateId = 0;
    std::array<int, 9> characters{};  ///< Pos1_Character to Pos9_Character
    std::array<int, 9> rCharacters{}; ///< Pos1_RCharacter to Pos9_RCharacter
    StoryConfigData story;

    const StoryScript& GetContent(int sex, int stage = 0) const { return story.GetContent(sex, stage); }
};

class StoryGateConfig
    : public KeyedTable<StoryGateConfig, StoryGateConfigData, &StoryGateConfigData::gateId, Keep::Last> {
public:
    static constexpr std::string_view kPath = "config/story/StoryGateConfig.xml";
    static Row read(RowReader& row);

    const Row* GetStoryGateConfigData(int gateId) const { return find(gateId); }
};

// The lookups below never fail: a missing row is a failed check and reads as an empty one.

struct DialogueConfigData {
    int id = 0;
    int nameId = 0; ///< 0 for the player.
    int headId = 0; ///< 0 for the player.
    int side = 0;
    std::vector<int> content; ///< Rows of StoryTextConfig.
};

class DialogueConfig : public KeyedTable<DialogueConfig, DialogueConfigData, &DialogueConfigData::id, Keep::Last> {
public:
    static constexpr std::string_view kPath = "config/story/DialogueConfig.xml";
    static Row read(RowReader& row);

    const Row& GetDialogueConfigData(int id) const { return findOrBlank(id); }
};

struct StoryTextConfigData {
    int id = 0;
    std::string content;
    int colorId = 0;
};

class StoryTextConfig : public KeyedTable<StoryTextConfig, StoryTextConfigData, &StoryTextConfigData::id, Keep::Last> {
public:
    static constexpr std::string_view kPath = "config/story/StoryTextConfig.xml";
    static Row read(RowReader& row);

    const Row& GetStoryTextConfigData(int id) const { return findOrBlank(id); }
};

struct ColorConfigData {
    int id = 0;
    Color color = kBlack;
};

class ColorConfig : public KeyedTable<ColorConfig, ColorConfigData, &ColorConfigData::id, Keep::Last> {
public:
    static constexpr std::string_view kPath = "config/story/ColorConfig.xml";
    static Row read(RowReader& row);

    const Row& GetColorConfigData(int id) const { return findOrBlank(id); }
};

struct HeadConfigData {
    int id = 0;
    std::string file;
};

class HeadConfig : public KeyedTable<HeadConfig, HeadConfigData, &HeadConfigData::id, Keep::Last> {
public:
    static constexpr std::string_view kPath = "config/story/HeadConfig.xml";
    static Row read(RowReader& row);

    const Row& GetHeadConfigData(int id) const { return findOrBlank(id); }
};

struct NameConfigData {
    int id = 0;
    std::string name;
};

class NameConfig : public KeyedTable<NameConfig, NameConfigData, &NameConfigData::id, Keep::Last> {
public:
    static constexpr std::string_view kPath = "config/story/NameConfig.xml";
    static Row read(RowReader& row);

    const Row& GetNameConfigData(int id) const { return findOrBlank(id); }
};

struct StoryCharacterConfigData {
    int characterId = 0;
    std::string name;
    int colorId = 0;
    int modelId = 0;
};

class StoryCharacterConfig : public KeyedTable<StoryCharacterConfig, StoryCharacterConfigData,
                                               &StoryCharacterConfigData::characterId, Keep::Last> {
public:
    static constexpr std::string_view kPath = "config/story/StoryCharacterConfig.xml";
    static Row read(RowReader& row);

    const Row& GetStoryCharacterConfigData(int id) const { return findOrBlank(id); }
};

} // namespace wuxia
