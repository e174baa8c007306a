#pragma once

#include "data/heroes/MethodManager.h"
#include "shell/window/Panel.h"

namespace wuxia {

class HeroItem;

/// Orders the ultimate skills of the method that the formation screen shows: first, as they come, or never.
class BuzhenSettingPanel : public Panel<BuzhenSettingPanel> {
public:
    static constexpr PanelTraits kTraits{EWindowShowId::SkillSettings, RecordId::SkillSettings};

    BuzhenSettingPanel();

    void ShowMethodSettingPanel();
    /// Hands the result to the formation screen, which sends it with the formation.
    void HideMethodSettingPanel();

private:
    using Row = SBuzhenSetting::Row SBuzhenSetting::*;

    struct Place {
        Row row;
        int index;
        Node* frame;
        HeroItem* tile = nullptr;
    };

    void buildHerosPlace();
    void buildHeroShow();
    void removeHeroShow();
    HeroItem* buildHeroItemByID(int heroId);
    void onItemDragEnded(HeroItem& tile);
    void checkShow();
    void updateDataToSetting() const;

    std::vector<Place> m_places;
    Node* m_tiles;
};

} // namespace wuxia
