#pragma once

#include "base/SegmentAndColor.h"
#include "toolkit/controls/ModalLayer.h"

namespace wuxia {

class ColorMultiLabel;
class ImageMenuItem;

struct Question {
    std::vector<SegmentAndColor> text;
    std::function<void()> onConfirm;
    /// In ingots. A player who cannot pay is offered the recharge page in place of OK.
    std::int64_t cost = 0;
    /// Shows the "do not remind me" box; called with false, before onConfirm, when that is ticked.
    std::function<void(bool remind)> onRemind;
    std::function<void()> onCancel;
    /// The screen that the callbacks call into. Should it be freed before the answer, the answer runs none of them.
    Node* owner = nullptr;
};

/// Asks for a yes or a no. At most one of its callbacks runs, once.
class GameCommonDialog : public Dialog {
public:
    explicit GameCommonDialog(Question question);

    void setText(std::vector<SegmentAndColor> text);
    void setNeedYuanbao(std::int64_t cost);
    void setNotRemindCallback(std::function<void(bool)> onRemind) { m_question.onRemind = std::move(onRemind); }

    void confirmDlg();
    void cancelDlg();

    /// Trades the colours meant for other boards for ones that read well on this one.
    static std::vector<SegmentAndColor> CheckColor(std::vector<SegmentAndColor> text);

private:
    void buildRemindBox();
    void buildButtons();
    void refresh();
    bool isLacking() const;
    bool isOwnerGone() const { return m_owned && !m_owner; }

    Question m_question;
    bool m_owned;
    WeakRef<Node> m_owner;
    ColorMultiLabel* m_text = nullptr;
    ImageMenuItem* m_confirm = nullptr;
    Node* m_tick = nullptr;
};

/// Puts the dialog on the running scene's system layer; null while no scene runs.
GameCommonDialog* askToConfirm(Question question);
/// Puts the dialog into a screen of the caller's, at a z of the caller's; null without the screen.
GameCommonDialog* askToConfirmIn(Node* parent, int z, Question question);

} // namespace wuxia
