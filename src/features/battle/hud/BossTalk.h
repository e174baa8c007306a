#pragma once

#include "engine/graph/Node.h"
#include "shell/Singleton.h"

#include <array>
#include <optional>
#include <string>

namespace wuxia {

class ColorMultiLabel;

/// Where a boss's lines are written.
enum class EGateType { Gate = 0, Tower = 1 };

/// What a boss says as its side's blood falls: a line at full blood, and one for each quarter.
class BossLines {
public:
    explicit BossLines(const std::array<std::string, 5>& lines);

    /// -1 for no blood.
    static int getTalkIndexByBlood(int percent);
    /// The latest line that is due, once: the search for it stops at a line said before, so those that a said line has
    /// overtaken are never said. Once the blood has run out, nothing more is.
    std::optional<std::string> take(int percent);
    bool finished() const { return m_finished; }

private:
    struct Line {
        bool said = false;
        std::string text;
    };

    std::array<Line, 5> m_lines;
    bool m_finished = false;
};

/// The speech bubble under the enemy's header.
class BossTalk : public Node, public Singleton<BossTalk> {
public:
    BossTalk();

    /// Starts over with the lines of the group (from 0) of the gate or tower fight of that id; off, the boss is silent
    /// and the bubble goes away.
    void setGateInfo(EGateType type, int id, int group, bool on);
    void onSetBloodPercent(int percent) { m_percent = percent; }

private:
    void updateBossTalk();
    void talkOverCallback();
    void setNotTalking() { m_talking = false; }

    Node* m_bubble;
    ColorMultiLabel* m_words;
    std::optional<BossLines> m_lines;
    int m_percent = 100;
    bool m_talking = false;
};

} // namespace wuxia
