#pragma once

#include "protocol/messages/Records.h"

/// The mailbox and the temporary bag.
namespace wuxia::msg {

struct MailRecord {
    int id = 0;
    int kind = 0;
    int param = 0;
    std::int8_t isRead = 0;
    std::int64_t time = 0;
    std::vector<PreviewGoods> attachments;
    /// By kind, the title and body themselves or the comma-separated values that the client builds them from.
    std::string title;
    std::string text;

    bool hasTexts() const { return kind == 1 || kind == 100 || (kind >= 4 && kind <= 13); }

    void fields(auto& io)
    {
        io(id, as<std::int8_t>(kind), param, isRead, time, counted<std::int8_t>(attachments));
        if (hasTexts())
            io(title, text);
    }
};

struct MailChanges {
    static constexpr MessageId kId{240, 1};
    std::vector<int> removedIds;
    std::vector<MailRecord> mails;

    void fields(auto& io) { io(counted<std::int16_t>(removedIds), counted<std::int16_t>(mails)); }
};

/// What did not fit into the bag.
struct TempBag {
    static constexpr MessageId kId{240, 2};
    std::vector<PreviewGoods> goods;

    void fields(auto& io) { io(counted<std::int8_t>(goods)); }
};

struct DeleteMail {
    static constexpr MessageId kId{240, 3};
    int mailId = 0;

    void fields(auto& io) { io(mailId); }
};

struct DeleteMailReply {
    static constexpr MessageId kId{240, 4};
    std::int16_t result = kSuccess;
    /// Only its low 16 bits travel, read back with their sign.
    int mailId = 0;

    void fields(auto& io) { resultThen(io, result, as<std::int16_t>(mailId)); }
};

/// Every mail is gone.
using AllMailsDeleted = ResultOnly<240, 6>;

/// Marks the mail read and takes its attachments.
struct ReadMail {
    static constexpr MessageId kId{240, 7};
    int mailId = 0;

    void fields(auto& io) { io(mailId); }
};

/// A refusal to read a mail that the error table explains.
inline constexpr std::int16_t kMailRefused = 1202;

struct ReadMailReply {
    static constexpr MessageId kId{240, 8};
    std::int16_t result = kSuccess;
    int mailId = 0;
    /// New totals, new bag entries and new hearts.
    GoodsList goods;

    void fields(auto& io) { resultThen(io, result, mailId, goods); }
};

using PickTempBag = Empty<240, 9>;

struct PickTempBagReply {
    static constexpr MessageId kId{240, 10};
    std::int16_t result = kSuccess;
    GoodsList goods;

    void fields(auto& io) { resultThen(io, result, goods); }
};

} // namespace wuxia::msg
