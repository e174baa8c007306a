#pragma once

#include "data/UserInfo.h"
#include "engine/scene/Layer.h"
#include "features/battle/Battlefield.h"
#include "features/battle/hud/SkillStateData.h"
#include "fight/FightListener.h"
#include "fight/timeline/FightUiDescribed.h"
#include "shell/Singleton.h"

namespace wuxia {

class FightCharacter;
class FightManager;
class FightScene;
class FightSideInfo;
struct FightSideInfoStruct;

/// The field of a battle. It asks the fight's manager for a step, plays that on the fighters, and asks again.
/// Everything on it runs on a clock of its own.
class FightSceneLayer : public SharesClock<Layer>, public Singleton<FightSceneLayer>, public FightListener {
public:
    explicit FightSceneLayer(FightScene& screen);

    /// Clears the field, and starts the manager of the user's fight type anew.
    void Reset();
    /// Starts the loop. Each step schedules the next, up to the result screen.
    void FightLogic();
    /// Holds the loop between two steps; the one that has begun plays to its end.
    void SetPauseFightLogic(bool paused) { m_visit.paused = paused; }
    /// Pays for the skill of the own fighter in that slot, if it can use one.
    void PlayerUseSkill(int slot);

    /// Those of the last Reset; the manager is null before it, and for an unknown type.
    FightType fightType() const { return m_visit.type; }
    FightManager* manager() const { return m_visit.manager; }
    /// Null for an empty slot. The fallen stay, unseen, until their side is replaced.
    FightCharacter* GetFightCharacter(FightSide side, int slot) const;
    /// One for each occupied slot.
    std::vector<SkillStateData> GetSkillStates(FightSide side) const;
    /// Emitted when the last cue of a step of fighting has been played.
    Signal<> stepPlayed;

    /// The battle's clock keeps its pace at every speed.
    void SetPlaySpeed(int speed);
    void SlowSpeed();
    void ResumeSpeed();
    /// Slow motion for that many seconds of the battle's clock.
    void PlaySpeed(float seconds);

    /// The shade behind a skill's full-screen art; null, and told, when it is gone.
    Node* GetDarkLayer() const;
    void SetDark(bool dark);

    void SetShowReadyForSkill(FightSide side, int slot) override;
    void SetShowReadyForSpeSkill(FightSide side, int slot) override;
    void ChangeAngerValue(int delta) override;

private:
    void Fight(const FightUiFight& step);
    void FightRoundFinish();
    void AppearCharacters(const FightUiAppearCharacter& step);
    /// Returns when the side's entrance is over.
    float appear(const AppearSide& side);
    void fillHeaders();
    FightSideInfoStruct enemyHeader() const;
    void CharacterAppearFinish();
    void GameEnd(const FightUiGameEnd& end);
    void ShowResult(bool won);
    void RemoveAllCharacter(FightSide side);

    void PlayFightDes(const FightUiFightDescribed& cue);
    void playOnFighter(FightCharacter& fighter, const FightUiFightDescribed& cue);
    void showDeath(FightCharacter& fighter, const FightUiFightDescribed& cue);
    void showSkillStart(FightCharacter& fighter, const FightUiFightDescribed& cue);
    void showSideBlood() const;
    void showSkillStates() const;

    const FightSideInfo& sideInfo(FightSide side) const;
    int _getCurrentBlood(FightSide side) const;

    void Shaky();
    void PlayFullScreenAni(FightSide side, int skillId);
    void StopFullScreenAni();
    void PlayFullTeamEffect(FightSide side, std::string_view file);
    /// The points of these two are design points.
    void SpawnFlyWeapon(Point from, Point to, std::string_view file, FlightKind kind);
    void PlayCombineSkillFlyEffect(Point from, Point to);
    void PlayMethodAppear(FightSide side, int methodId, float delay);
    void PlayMethodDisappear(FightSide side);
    /// The tips of a slot's bonus: kinds 1 to 4, gained as the formation shows.
    void PlayMethodAppear(FightSide side, int slot, int kind, float delay) const;
    /// The ground effect of a slot of a broken formation, with the tips of its bonus lost.
    void PlayMethodDisappear(FightSide side, int slot, int kind, float delay);
    void queueBonusTips(FightSide side, int slot, int kind, bool gained, float delay) const;

    FightScene& m_screen;
    Sprite* m_background;
    PerSide<std::array<FightCharacter*, kSlotCount>> m_fighters;
    /// One fight, from Reset() on, which starts it afresh as a whole.
    struct Visit {
        FightType type = FightType::None;
        FightManager* manager = nullptr;
        bool paused = false;
    };

    Visit m_visit;
};

} // namespace wuxia
