#pragma once

#include "shell/window/Panel.h"
#include "toolkit/TouchPriorities.h"
#include "toolkit/buttons/MenuItemScale.h"

namespace wuxia {

class ScrollMenu;
class ScrollView;

/// One mail of the list: a tap on it opens the mail; its button opens an unread mail and deletes a read one.
class MailItemLayer : public ScaleMenuItem {
public:
    static constexpr Size kSize{643, 107};

    /// `isBottom` says the row is the last of the list, which the mail guide points at.
    MailItemLayer(int mailId, bool isBottom);

    int getMailId() const { return m_mailId; }
    /// Null for a mail that is not held.
    Node* getButton() const { return m_button; }
    void activate() override;

private:
    int m_mailId;
    Node* m_button = nullptr;
};

/// The player's mails, unread ones first. The list is rebuilt on opening after new mail came; while open it changes
/// only as mails are read or deleted.
class GameMailPanel : public Panel<GameMailPanel> {
public:
    static constexpr PanelTraits kTraits{EWindowShowId::Mail, RecordId::Mail, priority::kMailPanel};
    static constexpr float kRowHeight = 125;

    GameMailPanel();

    void ShowMailPanel(int unused = 0);
    void HideMailPanel() { close(); }
    void setScrollviewDirty(bool dirty) { m_dirty = dirty; }
    bool isScrollviewDirty() const { return m_dirty; }
    /// The row goes to the bottom, among the read ones.
    void readMail(int mailId);
    void deleteMail(int mailId);

    void resetMailScrollView(bool toTop, bool moveUp);
    void _showMailDialog(int mailId);
    void showDeleteMailDialog(int mailId);
    int getWaitingDeleteId() const { return m_waitingDeleteId; }

    ScrollView* getScrollView() const { return m_scroll; }
    /// The rows from the top of the list down.
    std::vector<MailItemLayer*> rowsFromTop() const;

private:
    void _exit();
    void clampOffset();

    ScrollView* m_scroll;
    ScrollMenu* m_rows = nullptr;
    int m_waitingDeleteId = 0;
    bool m_dirty = true;
};

/// A narrow list of the same rows, four in view, for a window beside another: it finds, shows and greys rows by mail.
class MailItemScrollView : public Node {
public:
    static constexpr Size kViewSize{253, 410};
    static constexpr float kRowGap = 103;
    static constexpr float kBottomMargin = 10;

    MailItemScrollView();

    void reload();
    /// The row of that mail; id 0 gives the first row. Null when there is none.
    MailItemLayer* findRow(int mailId) const;
    /// Scrolls so that the row of that mail stands at the top, or as near as the list allows.
    void scrollToRow(int mailId);
    /// Greys the rows of read mails.
    void greyReadRows();
    ScrollView* getScrollView() const { return m_scroll; }

private:
    ScrollView* m_scroll;
    std::vector<MailItemLayer*> m_rows;
};

} // namespace wuxia
