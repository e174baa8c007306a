#pragma once

#include <compare>

namespace wuxia {

/// The newbie guides, by the numbers that the server and the tables know.
enum class GuideId {
    None = 0,
    FirstGate = 1001,
    AngerSkill = 1002,
    FirstTask = 1003,
    Inn = 1004,
    Equip = 1005,
    Strengthen = 1006,
    Hearts = 1007,
    Arena = 1008,
    Merchant = 1009,
    SkillUpgrade = 1010,
    BuyStamina = 1011,
    Tower = 1012,
    Aptitude = 1013,
    Methods = 1014,
    Spirits = 1015,
    RankUp = 1016,
    Formation = 1017,
    Recruit = 1018,
    Combine = 1019,
    HeartUpgrade = 1020,
    Poem = 1021,
    SecondGate = 1022,
    SecondSkill = 1023,
    AfterSecondCopy = 1024,
    AfterMail = 1025,
    Promote = 1026,
    ToCampaign = 1027,
    Advice = 1028,
    Market = 1029,
    HeroCare = 1030,
    AfterFourthCopy = 1031,
    Mail = 1032,
    NextGate = 1033,
    AfterPromote = 1034,
    AfterCombine = 1035,

    /// From here on the ids are no guides: each stands for the fly-in of a newly opened feature.
    FirstAnnouncement = 10000,
};

/// Steps count from 1. A guide that is current but not yet shown stands at step 0.
/// Each feature names the steps it hosts in a table of its own (`features/<feature>/<Feature>GuideSteps.h`), after
/// what the step points at; the steps that the guide's own rules speak of are named in `shell/guide/GuideSteps.h`.
struct GuideStep {
    GuideId id = GuideId::None;
    int step = 0;

    constexpr GuideStep next() const { return {id, step + 1}; }
    constexpr GuideStep previous() const { return {id, step - 1}; }

    auto operator<=>(const GuideStep&) const = default;
};

} // namespace wuxia
