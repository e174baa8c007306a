#pragma once

#include "widgets/spirits/CMetaBottle.h"

namespace wuxia {

/// A hero standing on the formation board, placed by the feet: figure, name, level, career and spirit bottle.
class CFBHeroItem : public Node {
public:
    CFBHeroItem(const HeroInfo& hero, CMetaBottle::Filler filler);

    int heroId() const { return m_heroId; }
    Sprite* figure() const { return m_figure; }
    /// Null for a hero without a kind of spirit.
    CMetaBottle* bottle() const { return m_bottle; }

private:
    void buildFigure();
    void buildName(const HeroInfo& hero);

    int m_heroId;
    Sprite* m_figure = nullptr;
    CMetaBottle* m_bottle = nullptr;
};

} // namespace wuxia
