#pragma once

#include <string>
#include <vector>

namespace wuxia {

struct UserFightInfo;

/// Files to load ahead of their use, or to keep loaded. Names may repeat.
struct PerLoadData {
    std::vector<std::string> atlases;
    std::vector<std::string> images;
    std::vector<std::string> animations;

    void append(const PerLoadData& more);

    /// The poses that every fight needs, and with `withImage` the portrait.
    void AddModel(int modelId, bool withImage);
    /// The model's own effects, and those of one skill at one level; skill 0 is none.
    void AddSkill(int modelId, int skillId, int level);

    /// A missing row is a failed check and adds nothing.
    void AddHeroModel(int heroId);
    void AddHeroSkill(int heroId);
    void AddMonsterModelSkill(int monsterId, bool withImage);
    void AddOtherPlayerHeroModelSkill(int heroId, int skillId, int skillLevel, int passiveId, int passiveLevel);
    /// Every hero of another player's side.
    void addSide(const UserFightInfo& side);
};

} // namespace wuxia
