#pragma once

#include "features/battle/Battlefield.h"

#include <array>
#include <map>
#include <span>

namespace wuxia {

class CStatusSlider;
class FightSceneMeta;
class FightTextTip;
struct AppearCharacter;
struct CharacterData;

/// What lies on a fighter for some rounds. The numbers between those named show nothing.
enum class StateEffect {
    Stun = 2,
    Ice,
    FixedBody,
    Silence,
    Transformed,
    Burn,
    Poison,
    FirstBuff = 10,
    LastBuff = 17,
};

/// One fighter on the field, placed by its feet: its body, name, blood and spirits, and whatever plays on it.
/// Every move ends with the figure standing in its slot again. The dead play none.
class FightCharacter : public SharesClock<Node> {
public:
    /// While it acts a fighter shows nothing but its body.
    enum class UiState { Idle, Busy };
    /// What the fighter has paid for: a unique skill and a combination each have a mark over the head. A skill that
    /// is only stored is kept, but leaves the marks as they are.
    enum class SkillMark { None, Unique, Stored, Combination };

    /// The model must outlive the fighter, which stays hidden until PlayAppear().
    explicit FightCharacter(const CharacterData& model);
    /// Puts it in its slot. Once, before anything else.
    void SetData(FightSide side, const AppearCharacter& character);

    void PlayAppear();
    float GetAppearTime() const;
    void PlayStand();
    void PlayAtk();
    void PlaySkill();
    /// On foot the blow begins on arrival; a dash arrives on the frame of the hit.
    void PlayGoAtkBack(int targetSlot);
    void PlayGoSkillBack(int targetSlot);
    void PlayRushAtkBack(int targetSlot);
    void PlayRushSkillBack(int targetSlot);
    void PlayBeAtk();
    void PlayDodge();
    void PlayDisappear();

    /// Placement 0 is the middle of the body, any other its feet.
    void PlayBeatEffect(std::string_view file, int placement);
    void PlayBeforeSkillEffect();
    void PlayAssistCombineSkill();
    /// The assistors' shadows sink into this fighter.
    void PlayCombineSkillEffect(std::span<Sprite* const> shadows);
    /// A still of the body as it stands.
    Sprite* GetShadow() const;

    void SetUiState(UiState state);
    /// The mark of a skill that is paid for, and the aura of a special skill.
    void SetSkillState(SkillMark mark);
    void SetSpeSkillState(bool ready);
    void AddEffect(StateEffect effect, int rounds);
    /// One round of every effect passes.
    void ReleaseEffects();

    void SetBloodValue(int full, int current);
    /// The share of its spirits that it still has.
    void SetMetaValue(float share);

    /// Its own model, even while it is transformed.
    const CharacterData& GetCharacterData() const { return m_ownModel; }
    int GetQuality() const { return m_quality; }
    int shownBlood() const { return m_blood; }
    bool IsDead() const { return m_dead; }
    FightTextTip& GetTip() const { return *m_tip; }

private:
    /// Of the children; each one has its z as its tag.
    enum Z {
        kAuraZ,
        kBodyZ,
        kReadyMarkZ,
        kNameZ = 4,
        kCareerZ,
        kBloodZ,
        kBottleZ,
        kSparkZ,
        kBlowZ,
        kStunZ,
        kBurnZ,
        kIceZ,
        kSilenceZ,
        kPoisonZ,
        kFirstBuffZ,
        kSkillGlowZ = 23,
        kCombineZ,
        kTipZ,
        kDeathZ
    };

    void SetCharacterData(const CharacterData& model);
    void buildPlate(const AppearCharacter& character);
    void showPlate(bool shown);
    bool isIdle() const { return m_uiState == UiState::Idle && !m_dead; }
    void showReadyMark();

    /// Stops the body, and lets it play from its feet.
    void playBody(const Action& action);
    void playBodyThenStand(const Action& action);
    void holdStandFrame(int frame);
    void PlayFixedBody() { holdStandFrame(1); }
    void goAndStrike(int targetSlot, const std::string& file, float seconds);
    void rushAndStrike(int targetSlot, const std::string& file, float hitTime, float seconds);
    /// Arrives before the target after `going` seconds, having passed the others after `passing`.
    void sally(int targetSlot, float going, float passing, float staying);
    void MakeShadow();
    bool GetPersonFlipX(bool flipped) const { return flipped != (m_side != FightSide::Left); }
    Point middle() const;

    bool isHeld() const { return roundsLeft(StateEffect::Ice) > 0 || roundsLeft(StateEffect::FixedBody) > 0; }
    int roundsLeft(StateEffect effect) const;
    void SetShowEffect(StateEffect effect, bool on);
    /// The overlays of stun, burn, silence and poison stand ready, hidden; those of ice and the buffs come and go.
    void addOverlays();
    void showOverlay(StateEffect effect, bool on);
    Point overlayPosition(StateEffect effect) const;
    void SetShowIce(bool on);
    void SetShowMonster(bool on);

    const CharacterData& m_ownModel;
    const CharacterData* m_model = nullptr;
    FightSide m_side = FightSide::None;
    int m_slot = 0;
    int m_quality = 0;
    int m_blood = 0;
    bool m_dead = false;
    UiState m_uiState = UiState::Busy;
    SkillMark m_skillMark = SkillMark::None;
    bool m_specialReady = false;
    /// The rounds that each has left. One given no rounds is shown until the fighter falls.
    std::map<StateEffect, int> m_effects;
    std::map<StateEffect, Sprite*> m_overlays;

    Sprite* m_aura;
    Sprite* m_body;
    /// For a unique skill and for a combination.
    std::array<Sprite*, 2> m_readyMarks;
    /// Name, profession, blood and spirits, shown while it stands idle.
    Node* m_name = nullptr;
    Node* m_career = nullptr;
    CStatusSlider* m_bloodBar = nullptr;
    FightSceneMeta* m_bottle;
    FightTextTip* m_tip;
};

} // namespace wuxia
