/*
 * Keeps the latest chat lines and notices in bounded queues and carries them from one login to the
 * next through a section of the user file. An arriving message enters a queue for showing and,
 * unless it is a guild or private line, a second queue that waits for the next save. saveTempMsg()
 * empties the waiting queues and puts their content at the front of the section, so the file runs
 * newest first while the queues run oldest first; loadMsgFromFile() turns the order round again.
 * Loading replaces only the shown queues, so whatever still waits is written by the next save.
 */
#include "data/social/ChatManager.h"

#include "base/Strings.h"
#include "config/HeroTables.h"
#include "data/UserFile.h"
#include "data/goods/Currency.h"
#include "data/goods/GoodsInfo.h"
#include "data/goods/GoodsManager.h"

namespace wuxia {
namespace {

constexpr std::size_t kMaxHeld = 31;
constexpr std::size_t kMaxSaved = 30;

/// The `type` attribute of the file's entries.
constexpr int kNoticeEntry = 1;
constexpr int kLineEntry = 2;

template <class Entry>
void append(std::deque<Entry>& entries, const Entry& entry, std::size_t limit)
{
    // Making room before the push keeps the size within the limit: with 31 entries held, the 32nd
    // pushes out the first. One removal is enough because entries arrive one at a time.
    if (entries.size() >= limit)
        entries.pop_front();
    entries.push_back(entry);
}

// One list of fields serves both directions, since the io passed in either writes or reads each of
// them. A field added here is therefore saved and loaded under the same name.
void lineFields(auto&& io, auto& line)
{
    io("playerId", line.playerId);
    io("nickname", line.nickname);
    io("head", line.head);
    io("banneret", line.banneret);
    io("time", line.time);
    io("content", line.content);
    io("sex", line.sex);
    io("vip", line.vip);
}

void write(XmlNode section, const PlayerMsg& line)
{
    XmlNode entry = section.prependNode("Player");
    entry.SetIntProperty("type", kLineEntry);
    lineFields(EntryWriter{entry}, line);
}

PlayerMsg readLine(XmlNode entry)
{
    // Only world lines reach the file, so the channel is not stored and is put back here.
    PlayerMsg line{.channel = ChatChannel::World};
    lineFields(EntryReader{entry}, line);
    return line;
}

void noticeFields(auto&& io, auto& notice)
{
    io("promptInfoId", notice.promptInfoId);
    io("time", notice.time);
}

void itemFields(auto&& io, auto& item)
{
    io("type", item.type);
    io("itemType", item.itemType);
    io("id", item.id);
    io("name", item.name);
    io("num", item.num);
}

void write(XmlNode section, const SystemMsg& notice)
{
    XmlNode entry = section.prependNode("System");
    entry.SetIntProperty("type", kNoticeEntry);
    noticeFields(EntryWriter{entry}, notice);
    // A notice has a varying number of items, so each gets a child node of its own instead of
    // attributes on the notice.
    for (const SystemMsgItem& item : notice.items)
        itemFields(EntryWriter{entry.AddNode("SystemItem")}, item);
}

SystemMsg readNotice(XmlNode entry)
{
    SystemMsg notice;
    noticeFields(EntryReader{entry}, notice);
    for (const XmlNode element : entry.children("SystemItem"))
        itemFields(EntryReader{element}, notice.items.emplace_back());
    return notice;
}

/// Whether the text begins in that shape, in which '0' stands for any digit.
bool beginsLike(std::string_view text, std::string_view shape)
{
    // The comparison also covers the length, so a text that ends too early does not match: "#1"
    // fails against "#00".
    return std::ranges::equal(text.substr(0, shape.size()), shape, [](char actual, char wanted) {
        return wanted == '0' ? actual >= '0' && actual <= '9' : actual == wanted;
    });
}

std::optional<StringItem> leadingMark(std::string_view text)
{
    constexpr std::string_view kPlaceholder = "#00";
    constexpr std::string_view kEmoticon = "[000]";
    // Just two digits belong to a placeholder: "#123" gives code 12 with the text "#12", and the
    // "3" is left to the caller as plain text.
    if (beginsLike(text, kPlaceholder))
        return StringItem{utilString::ToInt(text.substr(1, 2)), std::string(text.substr(0, kPlaceholder.size()))};
    if (beginsLike(text, kEmoticon))
        return StringItem{0, std::string(text.substr(0, kEmoticon.size()))};
    return std::nullopt;
}

} // namespace

std::string SystemMsgItem::lookUpName() const
{
    switch (type) {
    case Type::Player: return name;
    case Type::Heart: return GoodsInfo::getXinfaGoodsShowName(id, num, false);
    case Type::Item:
    case Type::OtherItem: return GoodsInfo::getItemGoodsShowName(id, num, false);
    case Type::Hero: {
        const auto* hero = HeroConfig::instance()->GetHeroConfig(id);
        return hero ? hero->Hero_Name : "";
    }
    case Type::Copper: return nameWithPureNumType(PureNumType::Copper);
    case Type::Reward:
        return GoodsInfo::getGoodsShowName(GoodsManager::readGoodsFromRewardStruct({GoodsKind{itemType}, id, num}),
                                           false);
    default: return "";
    }
}

void ChatManager::receiveSystemMsg(const SystemMsg& notice)
{
    append(m_notices, notice, kMaxHeld);
    append(m_unsavedNotices, notice, kMaxSaved);
}

void ChatManager::receivePlayerMsg(const PlayerMsg& line)
{
    // All channels share these 31 places; getVecPlayerMsg() separates them when asked.
    append(m_lines, line, kMaxHeld);
    if (line.channel == ChatChannel::World)
        append(m_unsavedLines, line, kMaxSaved);
}

std::vector<PlayerMsg> ChatManager::getVecPlayerMsg(ChatChannel channel) const
{
    std::vector<PlayerMsg> lines;
    std::ranges::copy_if(m_lines, std::back_inserter(lines),
                         [=](const PlayerMsg& line) { return line.channel == channel; });
    return lines;
}

void ChatManager::saveTempMsg()
{
    if (m_unsavedNotices.empty() && m_unsavedLines.empty())
        return;
    // Taking the content out leaves both queues empty, so the next call writes only what arrives
    // later.
    const auto notices = std::exchange(m_unsavedNotices, {});
    const auto lines = std::exchange(m_unsavedLines, {});
    const UserFile file;
    const XmlNode section = file.section(UserFile::kWorldMsg);
    if (!section)
        return;

    // Merges the two queues by time, oldest first, because each write goes to the front of the
    // section. Notices at 5 and 9 with a line at 7 are written as 5, 7, 9 and stand in the file as
    // 9, 7, 5. At equal times the line is written first.
    auto notice = notices.begin();
    auto line = lines.begin();
    while (notice != notices.end() || line != lines.end()) {
        if (notice == notices.end() || (line != lines.end() && line->time <= notice->time))
            write(section, *line++);
        else
            write(section, *notice++);
    }
    // The limit covers lines and notices together, so it can be applied only after both are
    // written. The oldest entries stand last and are the ones to go.
    keepFirstChildren(section, kMaxSaved);
    file.save();
}

void ChatManager::loadMsgFromFile()
{
    m_notices.clear();
    m_lines.clear();
    const UserFile file;
    const XmlNode section = file.section(UserFile::kWorldMsg);
    if (!keepFirstChildren(section, kMaxSaved).empty())
        file.save();

    // The file runs newest first, so pushing to the front restores oldest first in both queues. An
    // entry of any other type is skipped.
    for (const XmlNode entry : section.children()) {
        if (const int type = entry.GetIntProperty("type"); type == kNoticeEntry)
            m_notices.push_front(readNotice(entry));
        else if (type == kLineEntry)
            m_lines.push_front(readLine(entry));
    }
}

// Cuts the text from left to right: "hi#12[007]" gives "hi" with code 0, "#12" with code 12 and
// "[007]" with code 0. An empty text gives no items.
std::vector<StringItem> ChatManager::parseString(std::string_view text)
{
    std::vector<StringItem> items;
    bool inPlainRun = false;
    while (!text.empty()) {
        if (const auto mark = leadingMark(text)) {
            items.push_back(*mark);
            text.remove_prefix(mark->text.size());
            inPlainRun = false;
            continue;
        }
        // Only the first character of a plain run opens a new item; the following ones join it
        // until a mark ends the run.
        if (!std::exchange(inPlainRun, true))
            items.emplace_back();
        items.back().text += text.front();
        text.remove_prefix(1);
    }
    return items;
}

} // namespace wuxia
