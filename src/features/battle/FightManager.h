#pragma once

#include "base/Service.h"
#include "data/UserInfo.h"
#include "fight/Fight.h"
#include "fight/timeline/FightUiDescribed.h"

#include <optional>

namespace wuxia {

struct Encounter;

/// Turns the player's state into a fight of one mode, and steps it for the screen.
class FightManager {
public:
    /// Starts a new fight. The listener must live for as long as the fight is stepped.
    void Reset(FightListener* listener = nullptr);
    /// Takes one step, and replaces the description of the last.
    void Logic();
    const FightUiDescribed& GetFightUiDescribed() const { return m_described; }

    /// From the first Reset on.
    Fight& fight() { return *m_fight; }
    const Fight& fight() const { return *m_fight; }
    GroupFightManager& GetGroupFightManager() { return m_fight->GetGroupFightManager(); }

    /// The row of the gate or tower fight; null in the other modes.
    virtual const Encounter* encounter() const { return nullptr; }

protected:
    ~FightManager() = default;

    /// Unless overridden, the user record's own side and its opponent.
    virtual FightSideInfo createLeftCharacter() const;
    /// One side for each wave.
    virtual std::vector<FightSideInfo> createRightCharacter() const;
    /// Adds the mode's rules to the sides.
    virtual void prepare(FightSetup& /*setup*/) const {}

private:
    std::optional<Fight> m_fight;
    FightUiDescribed m_described;
};

/// The current formation against the gate of user().campaign.
class GateFightManager final : public FightManager, public Service<GateFightManager> {
public:
    const Encounter* encounter() const override;

private:
    FightSideInfo createLeftCharacter() const override;
    std::vector<FightSideInfo> createRightCharacter() const override;
    void prepare(FightSetup& setup) const override;
};

/// The current formation against what is left of the fight that user().tower names.
class TowerFightManager final : public FightManager, public Service<TowerFightManager> {
public:
    const Encounter* encounter() const override;

private:
    FightSideInfo createLeftCharacter() const override;
    std::vector<FightSideInfo> createRightCharacter() const override;
};

class PvpFightManager final : public FightManager, public Service<PvpFightManager> {
    void prepare(FightSetup& setup) const override;
};

/// A fight that the server has decided. Whoever starts one hands over its record first; it outlasts a Reset.
class ReplayFightManager : public FightManager {
public:
    FightReplay replay;

protected:
    ~ReplayFightManager() = default;
    void prepare(FightSetup& setup) const override;
};

class BossFightManager final : public ReplayFightManager, public Service<BossFightManager> {
public:
    /// What the attack earned and dealt, for the result board.
    int coins = 0;
    int damage = 0;

private:
    FightSideInfo createLeftCharacter() const override;
    std::vector<FightSideInfo> createRightCharacter() const override;
    void prepare(FightSetup& setup) const override;
};

/// Melee fights, and the scripted fight of the opening story.
class QunYingFightManager final : public ReplayFightManager, public Service<QunYingFightManager> {};

/// Arena reports.
class PvpVideoFightManger final : public ReplayFightManager, public Service<PvpVideoFightManger> {};

/// Null, and a failed check, for FightType::None.
FightManager* GetFightManager(FightType type);

} // namespace wuxia
