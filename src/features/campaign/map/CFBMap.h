#pragma once

#include "engine/scene/Layer.h"
#include "features/campaign/CampaignRules.h"
#include "shell/guide/GuideIds.h"

namespace wuxia {

class Menu;

/// One chapter's picture with the copies of one difficulty on it.
class CFBMap : public Layer {
public:
    explicit CFBMap(MapId id);

    /// The copy whose item hosts that guide step, or 0.
    static int copyRingedAt(GuideStep at);
    /// What a tap on the copy does for the guide. A trace that opens the gates of the copy that the guide rings does
    /// the same: a guide that the player went round is not left to pull them back to the copy.
    static void moveGuideOn(int copyId);

    /// Rebuilds the copies from the player's progress.
    void Update();
    /// Removes the map, and frees the backgrounds that are more than one swipe away from the map `shownIndex`.
    void Release(int shownIndex);
    /// Of a hard map.
    void showTint(bool show) { m_tint->setVisible(show && m_id.type == kEliteCopy); }

private:
    static void menu_FBItem(int copyId);

    MapId m_id;
    Node* m_tint;
    Menu* m_copies;
};

} // namespace wuxia
