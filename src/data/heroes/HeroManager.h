#pragma once

#include "data/heroes/HeroInfo.h"

#include <cstdint>
#include <map>
#include <span>
#include <vector>

namespace wuxia {

/// Lets the hero button's red point be worked out once a second instead of every frame.
class RedPointUpdateCounter {
public:
    static inline bool sm_canCalculate = false;

    ~RedPointUpdateCounter() { sm_canCalculate = false; }

    void update(float dt);

private:
    float m_elapsed = 0;
};

/// The player's heroes by hero id. Changes to a hero that is not held do nothing. A pointer to a hero stays valid
/// until that hero is removed.
class HeroManager {
public:
    /// An id that is already held keeps its record.
    void LoadUsrHeroInfo(const HeroInfo& hero);
    /// A held hero keeps its record, but a dismissed one whose record the player still holds comes back as a fresh
    /// recruit with nothing on.
    void addHeroByID(int heroId, int quality);
    void removeHeroByID(int heroId);
    void fireHero(int heroId) { removeHeroByID(heroId); }
    void Reset();

    HeroInfo* GetHeroByID(int heroId);
    const HeroInfo* GetHeroByID(int heroId) const;
    /// Counts every record, dismissed heroes too.
    int getActiveHeroCount() const { return static_cast<int>(m_heroes.size()); }

    void heroUpQua(int heroId, int quality);
    void inviteBackHero(int heroId);
    void skillLevelup(int heroId, int level, bool active);
    void learnNewSkill(int heroId, int skillId, bool active);
    void upAptitudeLevel(int heroId, int level);
    void upAptitudeExp(int heroId, int exp);
    /// Heart slots count from 1.
    void equipXinfa(int heroId, int slot, int uid);
    void removeXinfa(int heroId, int slot) { equipXinfa(heroId, slot, 0); }

    /// Lists come in id order, or with `sorted` in the order of _sortHeroAlgorithm().
    std::vector<HeroInfo*> GetActiveHeros(bool sorted = false);
    std::vector<HeroInfo*> GetFiredHeros();
    /// Who may pass experience on, and who may receive the sender's.
    std::vector<HeroInfo*> GetSenderHeros(bool sorted);
    std::vector<HeroInfo*> GetReceiverHeros(int senderId, bool sorted);
    /// Placed heroes first, then by quality, level and id, each descending.
    static bool _sortHeroAlgorithm(const HeroInfo* a, const HeroInfo* b);

    bool getIsHeroFired(int heroId) const;
    bool getIsHeroActive(int heroId) const;
    bool getIsHeroRecruited(int heroId) const { return getIsHeroActive(heroId) || getIsHeroFired(heroId); }
    /// With `show`, tells the player when all are held already.
    bool IsHeroAllHave(bool show, std::span<const int> heroIds) const;
    /// The starting hero does not count.
    bool IsHeroQuaLv(int quality) const;
    bool IsHeroLevel(int level) const;
    /// Only the server limits the number of heroes.
    bool IsTotalHeroFull() const { return false; }
    bool IsActiveHeroFull() const { return false; }
    /// The ingots of one more hero place: each place bought so far raises the price by a step.
    std::int64_t heroPlacePrice() const;
    /// Asks the server for one more hero place, or tells the player that the ingots do not reach.
    void buyHeroPlace() const;

    bool getIsXinfaPosOpen(int heroId, int slot) const;
    bool getIsXinfaBlank(int heroId) const;
    /// The player has the level and the materials for the hero's next rank.
    bool getIsCanInvest(int heroId) const;
    /// The skill after the hero's current one, 0 for none.
    int getNextSkillID(int heroId) const;
    int getNextPassiveSkillID(int heroId) const;

    /// Heroes to offer for recruiting: those of which the bag holds a piece and those that are always shown.
    std::vector<int> getVecNotRecruitedHero() const;
    bool getIsSomeoneCanInvite() const;
    int getInitialFightNum(int heroId) const;
    /// The first active hero that wears something in slot 2, 0 for none.
    int GetHeroEquipToNewGuide() const;

    /// The last answer, unless RedPointUpdateCounter allows a new one.
    bool getIsShowRedPoint();

private:
    std::map<int, HeroInfo> m_heroes;
    bool m_showRedPoint = false;
};

HeroManager& heroes();

} // namespace wuxia
