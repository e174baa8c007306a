#pragma once

#include "base/Color.h"
#include "engine/scene/Layer.h"
#include "fight/FightSide.h"
#include "shell/Singleton.h"
#include "shell/guide/GuideHooks.h"

namespace wuxia {

class FightScene;
class Sprite;

struct StroyAppearCharacter {
    int slot = 0;
    int modelId = 0;
    std::string name;
    Color nameColor;
    Node* body = nullptr;
    Node* nameLabel = nullptr;
};

using StroyAppearSide = std::vector<StroyAppearCharacter>;

/// The stage on which a gate's story is told: the player's formation faces the story's characters on the gate's
/// battlefield. Hidden but for that time.
class FightStroyLayer : public Layer, public Singleton<FightStroyLayer> {
public:
    explicit FightStroyLayer(FightScene& screen);

    /// Sets the stage for the current gate, and shows it.
    void Reset(StoryStage stage);
    /// The masked swordsman on the right vanishes, and leaves a keepsake to the one on the left. The story goes on
    /// afterwards, or at once when either is missing.
    void PlaySisterStroy();
    void endStroyToFight();
    void endStroyToBalance();
    /// The node that the characters stand in.
    Node* cast() const { return m_cast; }

private:
    void GetStroyCharacterData(StoryStage stage);
    void AppearCharacters();
    void callbackPalySisterStroy();

    FightScene& m_screen;
    Sprite* m_background;
    Node* m_cast;
    PerSide<StroyAppearSide> m_sides;
};

} // namespace wuxia
