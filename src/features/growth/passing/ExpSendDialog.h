#pragma once

#include "features/growth/passing/PassExpRules.h"
#include "toolkit/controls/ModalLayer.h"

namespace wuxia {

/// Confirms a passing in one of the window's modes, with what the receiver would gain, and sends it.
class ExpSendDialog : public Dialog {
public:
    ExpSendDialog(int senderId, int receiverId, int mode);

    void _OK();
    void _exit() { close(); }
    /// Where line `index` of the gains stands.
    static Point _getPosWithLineIndex(int index);

    int mode() const { return m_mode; }

protected:
    /// The transfer panel's copy has a framed look with a title.
    ExpSendDialog(int senderId, int receiverId, int mode, int touchPriority, bool titled);
    /// Hands over what the passing would give.
    virtual void report(const ReceiverAddInfo& added);

private:
    void build(bool titled);

    int m_senderId;
    int m_receiverId;
    int m_mode;

protected:
    ReceiverAddInfo m_added;
};

/// The same confirmation, told to the transfer panel by notification.
class PassExpDialog : public ExpSendDialog {
public:
    PassExpDialog(int senderId, int receiverId, int mode);

private:
    void report(const ReceiverAddInfo& added) override;
};

} // namespace wuxia
