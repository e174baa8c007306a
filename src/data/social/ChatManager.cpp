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
    if (entries.size() >= limit)
        entries.pop_front();
    entries.push_back(entry);
}

void write(XmlNode section, const PlayerMsg& line)
{
    XmlNode entry = section.prependNode("Player");
    entry.SetIntProperty("type", kLineEntry);
    entry.SetIntProperty("playerId", line.playerId);
    entry.SetStringProperty("nickname", line.nickname);
    entry.SetIntProperty("head", line.head);
    entry.SetIntProperty("banneret", line.banneret);
    entry.SetIntProperty("time", line.time);
    entry.SetStringProperty("content", line.content);
    entry.SetIntProperty("sex", line.sex);
    entry.SetIntProperty("vip", line.vip);
}

PlayerMsg readLine(XmlNode entry)
{
    return {.playerId = entry.GetIntProperty("playerId"),
            .nickname = entry.GetStringProperty("nickname"),
            .head = entry.GetIntProperty("head"),
            .banneret = entry.GetIntProperty("banneret"),
            .channel = ChatChannel::World,
            .time = timeOf(entry),
            .content = entry.GetStringProperty("content"),
            .sex = entry.GetIntProperty("sex"),
            .vip = entry.GetIntProperty("vip")};
}

void write(XmlNode section, const SystemMsg& notice)
{
    XmlNode entry = section.prependNode("System");
    entry.SetIntProperty("type", kNoticeEntry);
    entry.SetIntProperty("promptInfoId", notice.promptInfoId);
    entry.SetIntProperty("time", notice.time);
    for (const SystemMsgItem& item : notice.items) {
        XmlNode element = entry.AddNode("SystemItem");
        element.SetIntProperty("type", static_cast<int>(item.type));
        element.SetIntProperty("itemType", item.itemType);
        element.SetIntProperty("id", item.id);
        element.SetStringProperty("name", item.name);
        element.SetIntProperty("num", item.num);
    }
}

SystemMsg readNotice(XmlNode entry)
{
    SystemMsg notice{.promptInfoId = entry.GetIntProperty("promptInfoId"), .time = timeOf(entry)};
    for (const XmlNode element : entry.children("SystemItem"))
        notice.items.push_back({.type = SystemMsgItem::Type{element.GetIntProperty("type")},
                                .itemType = element.GetIntProperty("itemType"),
                                .id = element.GetIntProperty("id"),
                                .name = element.GetStringProperty("name"),
                                .num = element.GetIntProperty("num")});
    return notice;
}

/// Whether the text begins in that shape, in which '0' stands for any digit.
bool beginsLike(std::string_view text, std::string_view shape)
{
    return std::ranges::equal(text.substr(0, shape.size()), shape, [](char actual, char wanted) {
        return wanted == '0' ? actual >= '0' && actual <= '9' : actual == wanted;
    });
}

std::optional<StringItem> leadingMark(std::string_view text)
{
    constexpr std::string_view kPlaceholder = "#00";
    constexpr std::string_view kEmoticon = "[000]";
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
    const auto notices = std::exchange(m_unsavedNotices, {});
    const auto lines = std::exchange(m_unsavedLines, {});
    const UserFile file;
    const XmlNode section = file.section(UserFile::kWorldMsg);
    if (!section)
        return;

    auto notice = notices.begin();
    auto line = lines.begin();
    while (notice != notices.end() || line != lines.end()) {
        if (notice == notices.end() || (line != lines.end() && line->time <= notice->time))
            write(section, *line++);
        else
            write(section, *notice++);
    }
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

    for (const XmlNode entry : section.children()) {
        if (const int type = entry.GetIntProperty("type"); type == kNoticeEntry)
            m_notices.push_front(readNotice(entry));
        else if (type == kLineEntry)
            m_lines.push_front(readLine(entry));
    }
}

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
        if (!std::exchange(inPlainRun, true))
            items.emplace_back();
        items.back().text += text.front();
        text.remove_prefix(1);
    }
    return items;
}

} // namespace wuxia
