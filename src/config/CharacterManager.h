#pragma once

#include "base/Geometry.h"
#include "config/Table.h"

namespace wuxia {

/// A character model: its animation files, and the times (in seconds) and heights by which a battle moves it.
struct CharacterData {
    int id = 0;
    int appearType = 0;
    float appearFrameTime = 0; ///< When the leap of appear type 1 ends.
    float appearTime = 0;
    float attackHitTime = 0;
    float attackTime = 0;
    float skillHitTime = 0;
    float skillTime = 0;
    float beatTime = 0;
    int phyMode = 0;
    bool hasItem = false;
    Point shootPos;
    int itemPlayMode = 0;
    int skillMode = 0;
    Point shootPosSkill;
    float standRatio = 0; ///< The height of the feet within a frame: the body's anchor.
    int centerPosY = 0;
    int headPosY = 0;
    int beatEffectPos = 0;
    int deadSoundEffectId = 0;
    int skillSoundEffectId = 0;
    std::string bornFile; ///< Empty for appear type 0.
    std::string standFile;
    std::string forwardFile;
    std::string backFile;
    std::string beatFile;
    std::string attackFile;
    std::string skillFile;
    std::string beatEffectFile; ///< Empty unless phyMode is 1; may be "null".
    std::string itemFile;       ///< Empty without an item; may be "null".
    std::string headPicture;
    Point iconOffset;

    /// Whether the figure glides to its target in its stand pose instead of playing the forward animation.
    bool glidesForward() const { return phyMode != 0 && skillMode != 0; }
    bool glidesBack() const { return glidesForward() && phyMode != 2 && skillMode != 2; }
};

/// Every lookup falls back to model 0, and gives null only when that is missing too. A missing hero, monster or boss
/// is a failed check and gives null.
class CharacterManager : public KeyedTable<CharacterManager, CharacterData, &CharacterData::id> {
public:
    static constexpr std::string_view kPath = "config/characterModel.xml";
    Row read(RowReader& row) const;

    const Row* GetCharacterDataByModelId(int modelId) const;
    const Row* GetCharacterDataByHeroId(int heroId) const;
    const Row* GetCharacterDataByMonsterId(int monsterId) const;
    const Row* GetBossCharacterData(int bossLevel) const;
};

} // namespace wuxia
