#pragma once

#include "engine/graph/Node.h"

#include <string>

namespace wuxia {

class MenuItem;

struct AngerSkillHeroInfo {
    int heroId = 0;
    std::string headPicture;
    int slot = 0;
    int quality = 0;
};

enum class SkillIconState { NotReady = 1, Ready, CombinationReady, Fallen };

/// A hero's head on the anger bar, which can be tapped while its skill is ready.
class SkillIconNode : public Node {
public:
    SkillIconNode(const AngerSkillHeroInfo& hero, std::function<void()> onTap);

    SkillIconState getState() const { return m_state; }
    void setState(SkillIconState state);
    void runClickCircleEffect();

private:
    SkillIconState m_state = SkillIconState::NotReady;
    MenuItem* m_button;
    /// Over the head while a combination is ready; it has no picture of its own yet.
    Node* m_combinationMark;
    Node* m_ring;
    Node* m_pulse;
    Node* m_fallenCaption;
};

} // namespace wuxia
