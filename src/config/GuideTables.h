#pragma once

#include "base/Goods.h"
#include "base/SegmentAndColor.h"
#include "config/Table.h"

#include <array>

namespace wuxia {

struct NewStepConfigData {
    int NewStepID = 0;
    int NextStep = 0;
    std::array<RewardItem, 4> goods{}; ///< What the guide hands out.
};

class NewStepConfig : public KeyedTable<NewStepConfig, NewStepConfigData, &NewStepConfigData::NewStepID> {
public:
    static constexpr std::string_view kPath = "config/NewStepConfig.xml";
    static Row read(RowReader& row);

    const Row* GetNewStepConfigData(int id) const { return find(id); }
    int GetNextStep(int id) const { return valueOf(id, &Row::NextStep); }
};

struct NewStepTextConfigData {
    int ID = 0;
    int Step = 0;
    std::string Text;
};

class NewStepTextConfig : public TwoKeyTable<NewStepTextConfig, NewStepTextConfigData, &NewStepTextConfigData::ID,
                                             &NewStepTextConfigData::Step> {
public:
    static constexpr std::string_view kPath = "config/NewStepText.xml";
    static Row read(RowReader& row);

    /// Empty when there is none.
    std::string getStepText(int id, int step) const;
    std::vector<SegmentAndColor> getVecSegment(int id, int step) const;
    /// Cuts a text into runs. "#RRGGBB" sets the colour; a line break goes back to white and is dropped.
    static std::vector<SegmentAndColor> getVecSegByString(std::string_view text);
};

struct InterfaceConfigData {
    int ID = 0;
    std::string Name;
    std::string Icon;
    int OpenLevel = 0;
};

class InterfaceConfig : public KeyedTable<InterfaceConfig, InterfaceConfigData, &InterfaceConfigData::ID> {
public:
    static constexpr std::string_view kPath = "config/InterfaceConfig.xml";
    static Row read(RowReader& row);

    const Row* GetInterfaceConfigData(int id) const { return find(id); }
    std::vector<Row> GetVecInterfaceConfigWithLevel(int level) const;
    /// For the help, which opens on the first of them: none is told as a damaged table.
    std::vector<Row> topicsToShow(int level) const;
};

class TipsConfig : public ListTable<TipsConfig, std::string> {
public:
    static constexpr std::string_view kPath = "config/TipsConfig.xml";
    static Row read(RowReader& row);

    /// Empty when there are no tips.
    std::string GetRandomText() const;
};

struct TextData {
    int ID = 0;
    std::string Text;
};

/// Numbered texts: help pages and the templates of notices.
class Text : public KeyedTable<Text, TextData, &TextData::ID> {
public:
    static constexpr std::string_view kPath = "config/Text.xml";
    static Row read(RowReader& row);

    /// The text, or null.
    const std::string* GetTextData(int id) const
    {
        const Row* row = find(id);
        return row ? &row->Text : nullptr;
    }
};

} // namespace wuxia
