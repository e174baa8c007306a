#pragma once

#include "features/campaign/sweep/RaidScroll.h"

namespace wuxia {

class CFBRaidView;
class ImageMenuItem;
class Label;

/// The sweep view of gate selection. It repeats a gate without a battle, with one request in flight at a time.
class RaidLayer : public Layer {
public:
    RaidLayer(int touchPriority, std::function<void()> onBack);

    /// Makes ready to sweep a gate. False, with a message, without the stamina for it or with a full bag.
    bool ChangeRaid(int copyId, int gateId, int gateNumber);
    /// Whether a sweep runs; `tellPlayer` then says so.
    bool IsFbRaid(bool tellPlayer) const;

    void AddToRaidScroll(const sFBRaidInfo& round);
    void SetWaitForRespon(bool waiting) { m_waiting = waiting; }

private:
    void SetShaoDangGate(int gateId);
    void ResetFBRaidNumView();
    void ClearRaidScroll();

    void menu_RaidItem();
    void StartRaid();
    bool SendRaid();
    void SendFBRaidMsg();
    void callbackRaidFb();
    void StopRaid();
    void FinishRaid(RaidEnd end);

    Node* m_portrait;
    CFBRaidView* m_rounds;
    RaidScroll* m_results;
    Label* m_tip;
    ImageMenuItem* m_start;

    int m_copyId = 0;
    int m_gateNumber = 0;
    int m_roundsToSend = 0;
    bool m_waiting = false;
};

} // namespace wuxia
