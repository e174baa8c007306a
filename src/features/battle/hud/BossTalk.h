#pragma once

#include "engine/graph/Node.h"
#include "shell/Singleton.h"

#include <array>
#include <optional>
#include <string>

namespace wuxia {

class ColorMultiLabel;
struct MonsterWave;

/// What a boss says as its side's blood falls: a line at full blood, and one for each quarter.
class BossLines {
public:
    explicit BossLines(std::array<std::string, 5> lines) : m_lines(std::move(lines)) {}

    /// -1 for no blood.
    static int getTalkIndexByBlood(int percent);
    /// The latest line that is due, once. Those that it has overtaken are never said.
    std::optional<std::string> take(int percent);

private:
    std::array<std::string, 5> m_lines;
    int m_lastSaid = -1;
};

/// The speech bubble under the enemy's header.
class BossTalk : public Node, public Singleton<BossTalk> {
public:
    BossTalk();

    /// Starts over with the lines of that wave; with null the bubble stays away.
    void setGateInfo(const MonsterWave* wave);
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
