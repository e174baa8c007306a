#pragma once

#include "shell/window/ModalLayer.h"

namespace wuxia {

class CColorLabel;

/// A message with OK and cancel. In its text "%c" and six hexadecimal digits set the colour of what follows.
class CGameMessageDlg : public Dialog {
public:
    /// Adds a hidden dialog to the running scene. `onClose` runs however it closes, after `onOk`.
    static CGameMessageDlg* create(bool removeOnClose, std::function<void()> onOk, std::function<void()> onClose = {});

    explicit CGameMessageDlg(bool removeOnClose);

    /// Closing forgets both, so a dialog that is shown again needs them again.
    void RegisterCallBack(std::function<void()> onOk, std::function<void()> onClose);
    /// With OK alone, a tap anywhere confirms.
    void SetItemVisible(bool ok, bool cancel);

    /// Puts another word on the OK button.
    void setOkCaption(std::string_view caption);
    void ShowGameMessageDlg(std::string_view text, bool animated);
    void HideGameMessageDlg(bool animated);

    void onTouchEnded(const Touch& touch) override;

private:
    void confirm();

    bool m_removeOnClose;
    bool m_animated = false;
    std::function<void()> m_onOk;
    std::function<void()> m_onClose;
    Node* m_ok;
    Node* m_cancel;
    CColorLabel* m_label;
};

} // namespace wuxia
