#pragma once

#include "base/Goods.h"
#include "toolkit/controls/ModalLayer.h"

#include <span>
#include <string>
#include <vector>

namespace wuxia {

class GoodsTips;
class Label;
class MenuItemScale;

/// An amount beside its icon on the dialog's line of amounts.
struct MailAmount {
    std::string icon;
    std::int64_t amount = 0;
};

/// The frame of a box of goods: a title, a text, the goods in rows of four and a line of amounts, over a close and
/// an OK button. Mails, the online box, a chapter's stars and the temporary bag show their goods in it.
class MailBaseLayer : public Dialog {
public:
    static constexpr float kMaxViewHeight = 283;

    /// The amounts go on one line after the goods; those of 0 are left out.
    virtual void init(std::string_view title, std::string_view body, std::span<const SGoods> goods, std::int64_t ingots,
                      std::int64_t copper, std::vector<MailAmount> more = {});
    virtual void closeCallback() { close(); }
    virtual void getOKCallback() { close(); }

    /// True when the bag or the hearts' bag has no room for these goods, after saying so.
    bool checkIsBagFull() const;

    MenuItemScale* okButton() const { return m_ok; }
    Label* okLabel() const { return m_okLabel; }
    int itemCount() const { return m_items; }
    int heartCount() const { return m_hearts; }

protected:
    explicit MailBaseLayer(int touchPriority);

    void setOkCaption(std::string_view key);

private:
    std::vector<SGoods> m_goods;
    int m_items = 0;
    int m_hearts = 0;
    MenuItemScale* m_ok = nullptr;
    Label* m_okLabel = nullptr;
    GoodsTips* m_tips = nullptr;
};

/// One mail. A mail without goods is read as it opens; with goods its OK takes them, and once taken deletes it.
class MailDialog : public MailBaseLayer {
public:
    explicit MailDialog(int mailId);

    int getMailId() const { return m_mailId; }
    void getOKCallback() override;

private:
    int m_mailId;
};

/// The reward of the online box, which its OK takes once the box's time has run out.
class AwardDialog : public MailBaseLayer {
public:
    explicit AwardDialog(int awardId);

    /// Adds the dialog to the running scene's dialog layer.
    static AwardDialog* create(int awardId);
    int getAwardId() const { return m_awardId; }
    void getOKCallback() override;

private:
    int m_awardId;
};

/// The reward for a chapter's stars.
class FBAwardDialog : public MailBaseLayer {
public:
    explicit FBAwardDialog(int chapterAwardId);

    /// Adds the dialog to the running scene's system layer.
    static FBAwardDialog* create(int chapterAwardId);
    int getAwardId() const { return m_awardId; }
    void getOKCallback() override;

private:
    int m_awardId;
};

/// What did not fit into the bag, taken all at once.
class TempBagDialog : public MailBaseLayer {
public:
    TempBagDialog();

    void closeCallback() override;
    void getOKCallback() override;
};

} // namespace wuxia
