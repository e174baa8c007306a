/*
 * Shows one line of dialogue at a time: PlayDialogue throws away the nodes of the line before,
 * builds box, head, name and words from the config tables, and starts the gradual display. The
 * helpers turn an id into a picture, a name or a coloured run of text. m_allShown becomes true
 * when the display runs to its end or when ShowAll cuts it short.
 */
#include "features/story/StoryDialogueLayer.h"

#include "config/StoryTables.h"
#include "data/UserInfo.h"
#include "toolkit/Layout.h"
#include "toolkit/text/ColorMultiLabel.h"

namespace wuxia {
namespace {

/// In place of the id of a head, a name or a text.
constexpr int kPlayer = 0;
/// The box of the words: they wrap at its width, and on the right it stands at that width from the head.
constexpr Size kWords{412, 102};

std::string headOf(const DialogueConfigData& line)
{
    return line.headId == kPlayer ? user().GetUserIcon()
                                  : "head/" + HeadConfig::instance()->GetHeadConfigData(line.headId).file;
}

std::string speakerOf(const DialogueConfigData& line)
{
    return line.nameId == kPlayer ? user().name : NameConfig::instance()->GetNameConfigData(line.nameId).name;
}

SegmentAndColor runOf(int textId)
{
    if (textId == kPlayer)
        return {user().name, kRed};
    const StoryTextConfigData& row = StoryTextConfig::instance()->GetStoryTextConfigData(textId);
    return {row.content, ColorConfig::instance()->GetColorConfigData(row.colorId).color};
}

} // namespace

StoryDialogueLayer::StoryDialogueLayer()
{
    setY(barMargin());
}

void StoryDialogueLayer::PlayDialogue(int dialogueId)
{
    const DialogueConfigData& line = DialogueConfig::instance()->GetDialogueConfigData(dialogueId);
    const float width = visibleSize().width;
    const bool atRight = line.side != 0;

    loadAtlas("commonResource.plist");
    // The old m_words goes with the other children, so the pointer must be set again below before
    // ShowAll can use it.
    removeAllChildren();
    add(nineSlice("zhiyin_duihuakuanglashen_001.png", {width, 133}), {.at = {0, 15}, .anchor = kBottomLeft});

    Sprite* head = add(sprite(headOf(line)), {.at = {atRight ? width - 96 : 96, 155}});
    head->setFlipX(atRight);
    head->add(sprite("zhiyin_touxiangkuang_001.png"), {.at = centerOf(head), .z = -1});
    head->add(label(speakerOf(line), 28, kValueText), {.at = {head->getWidth() / 2, 0}, .anchor = kTop});

    Segments runs;
    std::ranges::transform(line.content, std::back_inserter(runs), runOf);
    m_words = richLabel(std::move(runs), 25, kWords.width);
    // On a screen 960 wide the words of a speaker at the right get x = 960 - 195 - 412 = 353.
    add(m_words, {.at = {atRight ? width - 195 - kWords.width : 195, 120}});
    // Cleared before the display starts, so that a finish reported at once is not overwritten.
    m_allShown = false;
    m_words->showContentGradually([this] { m_allShown = true; });
}

void StoryDialogueLayer::ShowAll()
{
    if (m_words)
        m_words->showAllContent();
    m_allShown = true;
}

} // namespace wuxia
