#pragma once

#include "base/HeroAttributeData.h"
#include "features/heroes/screen/HeroLeftBasePanel.h"
#include "toolkit/text/RunLayout.h"

#include <array>

namespace wuxia {

class ColorMultiLabel;
class ScrollView;

/// "name: basic+bonus", or for a rate in hundredths of a per cent "name: basic%+bonus%", each whole.
Segments attributeLine(std::string_view key, int basic, int bonus, bool rate);

/// The hero's introduction, rank, growth per level and every attribute, split into what comes with the hero and
/// what gear, hearts, rank and spirit add.
class HeroLeftPanelAttribute : public HeroLeftBasePanel {
public:
    HeroLeftPanelAttribute();

    void updateData() override;

    static constexpr float kPageHeight = 850;

private:
    void layOut(float introHeight);

    ScrollView* m_page;
    Node* m_container;
    ColorMultiLabel* m_intro = nullptr;
    Node* m_attributeTitle;
    /// The rank, five growths and nine attributes.
    std::array<ColorMultiLabel*, 15> m_lines{};
    int m_shownHeroId = 0;
};

} // namespace wuxia
