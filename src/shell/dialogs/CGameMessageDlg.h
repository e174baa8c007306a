#pragma once

#include "toolkit/controls/ModalLayer.h"

namespace wuxia {

class CColorLabel;

/// A message with OK and cancel. In its text "%c" (or the flag set) and six hexadecimal digits set the colour of what
/// follows.
class CGameMessageDlg : public Dialog {
public:
    /// Adds a hidden dialog to the running scene. `owner` is the screen that `onOk` calls into: should it be freed
    /// before the answer, OK runs nothing.
    static CGameMessageDlg* create(bool removeOnClose, std::function<void()> onOk, Node* owner = nullptr);

    explicit CGameMessageDlg(bool removeOnClose);

    /// `onClose` runs however it closes, after `onOk`. Closing forgets both, so a dialog that is shown again needs
    /// them again.
    void RegisterCallBack(std::function<void()> onOk, std::function<void()> onClose);
    /// With OK alone, a tap anywhere confirms.
    void SetItemVisible(bool ok, bool cancel);

    void setColorFlag(std::string_view flag);
    /// The size of the text for the next show.
    void setFontSize(float size) { m_fontSize = size; }
    /// A text too long for the well then takes smaller letters, down to 16, rather than spill over the board. The
    /// game's messages keep their size; the notice of damaged files, whose length follows the files it names, shrinks.
    void setShrinkToFit(bool shrinks) { m_shrinks = shrinks; }
    /// Puts another word on the OK button.
    void setOkCaption(std::string_view caption);
    void ShowGameMessageDlg(std::string_view text, bool animated);
    void HideGameMessageDlg(bool animated);

    void onTouchEnded(const Touch& touch) override;

private:
    void confirm();
    bool isOwnerGone() const { return m_owned && !m_owner; }

    bool m_removeOnClose;
    bool m_owned = false;
    WeakRef<Node> m_owner;
    bool m_animated = false;
    float m_fontSize;
    bool m_shrinks = false;
    std::function<void()> m_onOk;
    std::function<void()> m_onClose;
    Node* m_ok;
    Node* m_cancel;
    CColorLabel* m_label;
};

} // namespace wuxia
