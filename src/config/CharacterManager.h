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

    bool operator==(const CharacterData&) const = default;
};

/// Every lookup falls back to model 0, and gives null only when that is missing too. A missing hero, monster or boss
/// is a failed check and gives null.
///
/// A model's times come from its animation files, which are read when a lookup first reaches the model (rows() reads
/// them for every model), so that reading the table costs no more than its rows. A set belongs to one thread, and so
/// does this.
class CharacterManager : public KeyedTable<CharacterManager, CharacterData, &CharacterData::id> {
public:
    static constexpr std::string_view kPath = "config/characterModel.xml";
    Row read(RowReader& row);

    /// Null when there is no such row.
    const Row* find(int modelId) const;
    /// With the times of every model.
    const Rows& rows() const;

    const Row* GetCharacterDataByModelId(int modelId) const;
    const Row* GetCharacterDataByHeroId(int heroId) const;
    const Row* GetCharacterDataByMonsterId(int monsterId) const;
    const Row* GetBossCharacterData(int bossLevel) const;
    /// As GetCharacterDataByMonsterId(), reading no animation: empty where it gives null.
    std::string GetHeadPictureByMonsterId(int monsterId) const;

private:
    using Base = KeyedTable<CharacterManager, CharacterData, &CharacterData::id>;

    /// The frames of a model's animations at which its times are taken.
    struct Cues {
        int appearFrame = 0;
        int attackHitFrame = 0;
        int skillHitFrame = 0;
        bool hasSkillAnimation = false;
    };

    /// The model's times, read unless they are; null stays null.
    const Row* timed(const Row* model) const;
    /// The model's row, or model 0's, as read.
    const Row* orFallback(int modelId) const;

    /// By model: those whose times are still to be read.
    mutable std::map<int, Cues> m_untimed;
};

} // namespace wuxia
