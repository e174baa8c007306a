/*
 * Lets a boss speak as its blood falls. setGateInfo picks the five lines of a wave,
 * onSetBloodPercent just stores the percentage, and updateBossTalk polls every 0.2 seconds, asks
 * BossLines for a line that is due and has the bubble write it out. m_talking holds off the next
 * line until the current one has been written, hidden and followed by a pause.
 */
#include "features/battle/hud/BossTalk.h"

#include "base/Check.h"
#include "config/CampaignTables.h"
#include "engine/action/Actions.h"
#include "toolkit/Layout.h"
#include "toolkit/text/ColorMultiLabel.h"

namespace wuxia {

int BossLines::getTalkIndexByBlood(int percent)
{
    if (!check(percent <= 100, "BossTalk boss blood err") || percent <= 0)
        return -1;
    // Integer division makes the steps: 100 gives 0, 99 to 75 give 1, and 24 to 1 give 4.
    return 4 - percent / 25;
}

BossLines::BossLines(const std::array<std::string, 5>& lines)
{
    for (std::size_t index = 0; index < lines.size(); ++index)
        m_lines[index].text = lines[index];
}

std::optional<std::string> BossLines::take(int percent)
{
    if (m_finished)
        return std::nullopt;
    const int due = getTalkIndexByBlood(percent);
    m_finished = due < 0;
    for (int index = due; index >= 0; --index) {
        Line& line = m_lines[index];
        if (line.said)
            break;
        if (line.text != "null") {
            line.said = true;
            return line.text;
        }
    }
    return std::nullopt;
}

BossTalk::BossTalk()
{
    m_bubble = add(sprite("t_duihua_01.png"), {.anchor = kBottomLeft, .visible = false});
    m_words = m_bubble->add(richLabel({}, 18, 226), {.at = {10, 55}, .anchor = kTopLeft});
    setContentSize(m_bubble->getContentSize());
    schedule("talk", 0.2f, [this] { updateBossTalk(); });
}

void BossTalk::setGateInfo(EGateType type, int id, int group, bool on)
{
    if (!on) {
        // The next poll hides the bubble, unless a line is still being said.
        m_lines.reset();
        return;
    }
    const Encounter* row = nullptr;
    switch (type) {
    case EGateType::Gate:
        row = GateConfig::instance()->GetGateConfigData(id);
        check(row, "GateConfig::GetGateConfigData  err");
        break;
    case EGateType::Tower:
        row = TowerCopyConfig::instance()->GetTowerCopyConfigData(id);
        check(row, "TowerCopyConfig::GetTowerCopyConfigData  err");
        break;
    default: failCheck("invalid GateType");
    }
    // Without its row the boss has nothing to say.
    std::array<std::string, 5> lines;
    lines.fill("null");
    if (row && group >= 0 && group < static_cast<int>(row->waves.size()))
        lines = row->waves[static_cast<std::size_t>(group)].lines;
    m_lines = BossLines(lines);
}

void BossTalk::updateBossTalk()
{
    if (!isShown() || m_talking)
        return;
    if (!m_lines || m_lines->finished())
        return m_bubble->setVisible(false);
    const auto line = m_lines->take(m_percent);
    if (!line)
        return;
    m_talking = true;
    m_bubble->setVisible(true);
    m_words->setVecSegment({{*line, kBlack}});
    m_words->showContentGradually([this] { talkOverCallback(); });
}

void BossTalk::talkOverCallback()
{
    // Half a second to read the finished line, then three of silence before another may start.
    m_bubble->run(act::sequence(act::delay(0.5f), act::hide(), act::after(3, [this] { setNotTalking(); })));
}

} // namespace wuxia
