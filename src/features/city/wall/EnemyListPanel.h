#pragma once

#include "toolkit/controls/ModalLayer.h"

namespace wuxia {

/// A player who attacked the wall. There is no way to take revenge.
class EnemyListItem : public Node {
public:
    EnemyListItem(int playerId, std::string_view name, int level, std::string_view guildName);

    int playerId() const { return m_playerId; }

private:
    void _revenge() {}

    int m_playerId;
};

/// Lies over the wall panel until it is closed. No message lists the enemies, so its rows are samples.
class EnemyListPanel : public ModalLayer {
public:
    EnemyListPanel();

private:
    void buildRows();
    void _exit() { removeFromParent(); }
};

} // namespace wuxia
