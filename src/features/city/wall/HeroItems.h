#pragma once

#include "engine/scene/Layer.h"

/// The rows of the wall's hero choosers.
namespace wuxia {

/// A hero with a button that explains the unique skill, and a tick box whose choice leads nowhere.
class WallHeroItem : public Node {
protected:
    struct Facts {
        std::string_view owner;
        int heroId = 0;
        int quality = 0;
        int fightPower = 0;
        int level = 0;
        int skillId = 0;
    };

    explicit WallHeroItem(const Facts& hero);

private:
    void buildHead(int heroId);
    void buildTexts(const Facts& hero);
    void _choose();
    void _skill();

    int m_skillId;
    Node* m_skillButton = nullptr;
    Node* m_tick = nullptr;
};

class MyHeroItem : public WallHeroItem {
public:
    explicit MyHeroItem(int heroId) : WallHeroItem(factsOf(heroId)) {}

private:
    static Facts factsOf(int heroId);
};

class FriendHeroItem : public WallHeroItem {
public:
    FriendHeroItem(int playerId, int heroId, int fightNum, int level, int skillId);

    int playerId() const { return m_playerId; }

private:
    int m_playerId;
};

/// Ends the allies' list, and opens the friend panel.
class AddFriendItem : public Layer {
public:
    AddFriendItem();
};

} // namespace wuxia
