#pragma once

namespace wuxia {

/// How an action is written to the fight log; a line that is null is left out. The people who look into disputed
/// fights search for these texts.
struct ActionLines {
    const char* actor = nullptr;
    const char* turnEffects = nullptr;
    const char* angerBefore = nullptr;
    const char* cannotAct = nullptr;
    const char* attackKind = nullptr;
    const char* assistor = nullptr;
    const char* plainTarget = nullptr;
    const char* plainTrigger = nullptr;
    const char* plainHurt = nullptr;
    const char* attackAnger = nullptr;
    const char* angerAfter = nullptr;

    const char* damageSkill = nullptr;
    const char* skillTarget = nullptr;
    const char* skillTrigger = nullptr;
    const char* skillHurt = nullptr;
    const char* stunWithDamage = nullptr;
    const char* debuffWithDamage = nullptr;
    const char* buffWithDamage = nullptr;

    const char* harmlessSkill = nullptr;
    const char* stunAlone = nullptr;
    const char* buffAlone = nullptr;
};

} // namespace wuxia
