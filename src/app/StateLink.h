#pragma once

#include "data/Outlets.h"

namespace wuxia {

/// Plugs the player's state into the running game: its prompts, its volumes, its clock and the id in the logs.
class StateLink final : private PlayerPrompter, private StateObserver {
public:
    StateLink();
    ~StateLink() override;

private:
    void showText(const std::string& text, float seconds) override;
    void confirm(const std::string& text, Color color, std::function<void()> onConfirm) override;
    void lockInput() override;
    void unlockInput() override;
    void onVolumesChanged(float music, float effects) override;

    Subscription m_asPrompter = installPlayerPrompter(*this);
    Subscription m_asObserver = installStateObserver(*this);
    Subscription m_userId;
};

} // namespace wuxia
