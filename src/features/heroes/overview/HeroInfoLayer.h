#pragma once

#include "engine/graph/Node.h"

namespace wuxia {

/// A skill in brief: name, top level, stars and what it does.
class BriefSkillNode : public Node {
public:
    explicit BriefSkillNode(int skillId);
};

/// A read-only page about a hero as the tables describe it: the figure and its skill, name and role, first level,
/// first fight number, fighting preference, the four attributes with their growth, and the skills.
class HeroInfoLayer : public Node {
public:
    enum Tag { kModel = 1, kMenu = 2, kSkillButton = 3, kUpArrow = 4, kDownArrow = 5, kSkillList = 6 };

    explicit HeroInfoLayer(int heroId);
    ~HeroInfoLayer() override;

    int heroId() const { return m_heroId; }
    void update(float dt) override;
    bool onTouchBegan(const Touch& /*touch*/) override { return true; }

    void _exit();
    void _skill();
    void _skillActionFinish();

private:
    int m_heroId;
};

/// Null for hero 0 or no parent; in the parent at z 9 otherwise: the catalogue's look button puts it in the catalogue,
/// the heads of the invite-back page in the scene's panel layer.
HeroInfoLayer* showHeroInfoLayer(int heroId, Node* parent);

} // namespace wuxia
