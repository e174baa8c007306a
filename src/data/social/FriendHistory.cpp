// The half of FriendManager that keeps the per-user file.

#include "base/Check.h"
#include "data/UserFile.h"
#include "data/social/FriendManager.h"

#include <algorithm>

namespace wuxia {
namespace {

constexpr std::size_t kMaxMessages = 50;
constexpr std::size_t kMaxConversations = 30;
constexpr std::size_t kMaxFlowerMessages = 30;

constexpr std::string_view kReadMarks = "maxReadFriendMsg";

// The friend's id is not among these fields, because it stands once on the conversation node that
// holds the messages.
void messageFields(auto&& io, auto& message)
{
    io("chatMsgId", message.chatMsgId);
    io("sender", message.sender);
    io("time", message.time);
    io("content", message.content);
}

// New messages go to the front, which is what lets keepFirstChildren() drop the oldest ones from
// the end.
void write(XmlNode conversation, const FriendChatInfo& message)
{
    messageFields(EntryWriter{conversation.prependNode("Message")}, message);
}

FriendChatInfo readMessage(int playerId, XmlNode entry)
{
    FriendChatInfo message{.playerId = playerId};
    messageFields(EntryReader{entry}, message);
    return message;
}

void flowerFields(auto&& io, auto& message)
{
    io("flowerMsgId", message.flowerMsgId);
    io("sender", message.sender);
    io("playerId", message.playerId);
    io("nickname", message.nickname);
    io("flowerId", message.flowerId);
    io("time", message.time);
}

void write(XmlNode section, const FlowerMsgInfo& message)
{
    flowerFields(EntryWriter{section.prependNode("Message")}, message);
}

FlowerMsgInfo readFlowerMessage(XmlNode entry)
{
    FlowerMsgInfo message;
    flowerFields(EntryReader{entry}, message);
    return message;
}

/// Gives the section of read marks the children that it lacks; true when there were any.
bool complete(XmlNode prompt)
{
    // Comparing the number of children before and after spares a flag for each addition and tells
    // the caller whether a save is needed.
    const std::size_t before = prompt.children().size();
    if (!prompt.child("maxReadFlowerId"))
        prompt.AddNode("maxReadFlowerId").SetIntProperty("id", 0);
    for (const std::string_view name : {std::string_view("maxReadRequestId"), kReadMarks})
        if (!prompt.child(name))
            prompt.AddNode(name);
    return prompt.children().size() != before;
}

/// A damaged file may hold a friend's conversation twice; new messages go to the last of them.
XmlNode lastConversationWith(XmlNode section, int playerId)
{
    // The loop runs on after a match so that the last one wins. Without a match the node stays
    // empty, which loadFriendChatInfo() takes as the sign to start a conversation.
    XmlNode found;
    for (const XmlNode conversation : section.children())
        if (conversation.GetIntProperty("playerId") == playerId)
            found = conversation;
    return found;
}

void removeFromFile(std::string_view section, std::string_view attribute, int value)
{
    const UserFile file;
    // The file is saved only when an entry was really removed.
    if (XmlNode entry = childWith(file.section(section), attribute, value)) {
        entry.remove();
        file.save();
    }
}

} // namespace

// Adds the file's records to those in memory without clearing anything first; a record already
// held under the same id stays as it is.
void FriendManager::loadDatasFromFile()
{
    const UserFile file;
    // Of a conversation that a damaged file holds twice, the first stands.
    for (const XmlNode element : file.section(UserFile::kFriendMsg).children()) {
        const int playerId = element.GetIntProperty("playerId");
        Conversation conversation;
        for (const XmlNode entry : element.children()) {
            const FriendChatInfo message = readMessage(playerId, entry);
            conversation.try_emplace(message.chatMsgId, message);
        }
        // A conversation without messages or without a friend's id is left out of memory.
        if (!conversation.empty() && playerId != 0)
            m_conversations.try_emplace(playerId, std::move(conversation));
    }

    for (const XmlNode entry : file.section(UserFile::kFlowerMsg).children()) {
        const FlowerMsgInfo message = readFlowerMessage(entry);
        m_flowerMessages.try_emplace(message.flowerMsgId, message);
        // Moves the counter past the ids in the file, so that createFlowerMsgId() does not give
        // one of them out again: after a highest id of 12 the next is 13.
        m_lastFlowerMsgId = std::max(m_lastFlowerMsgId, message.flowerMsgId);
    }

    // The friends themselves arrive later in the login, so every mark is taken.
    const XmlNode prompt = file.section(UserFile::kFriendPrompt);
    for (const XmlNode mark : prompt.child(kReadMarks).children())
        m_readMarks.try_emplace(mark.GetIntProperty("playerId"), mark.GetIntProperty("id"));
    // readNewMessage() needs the node for read marks and does not create it, so it is put in place
    // here.
    if (complete(prompt))
        file.save();
}

void FriendManager::loadFriendChatInfo(const FriendChatInfo& message)
{
    // Memory takes the message before the file is looked at, so it can be shown even when the
    // section is missing.
    m_conversations[message.playerId].try_emplace(message.chatMsgId, message);

    const UserFile file;
    XmlNode section = file.section(UserFile::kFriendMsg);
    XmlNode conversation = lastConversationWith(section, message.playerId);
    // A message that the file already holds needs no second entry, so a repeated delivery ends
    // here.
    if (!section || childWith(conversation, "chatMsgId", message.chatMsgId))
        return;
    if (conversation) {
        write(conversation, message);
        // The 51st message pushes the oldest out of the file, and the ids returned let memory drop
        // the same one. The conversation itself keeps its place in the section.
        for (const int chatMsgId : keepFirstChildren(conversation, kMaxMessages, "chatMsgId"))
            deleteOneChatMsg(message.playerId, chatMsgId);
    } else {
        conversation = section.prependNode("BigMessage");
        conversation.SetIntProperty("playerId", message.playerId);
        write(conversation, message);
        // Only a new conversation can exceed this limit, so the trimming is done in this branch.
        // The file has already lost the entry, which leaves memory and the server for
        // forgetConversation() to deal with.
        for (const int playerId : keepFirstChildren(section, kMaxConversations, "playerId"))
            forgetConversation(playerId);
    }
    file.save();
}

void FriendManager::deleteChatInfo(int playerId)
{
    // The file comes first, as forgetConversation() expects the entry to be gone from there.
    removeFromFile(UserFile::kFriendMsg, "playerId", playerId);
    forgetConversation(playerId);
}

// Call this only once the friends have been loaded: with m_friends still empty, every conversation
// in the file would count as unused and be deleted on the server too.
void FriendManager::removeUnusedFriendChatContent()
{
    const UserFile file;
    for (const XmlNode conversation : file.section(UserFile::kFriendMsg).children())
        if (const int playerId = conversation.GetIntProperty("playerId"); !m_friends.contains(playerId))
            deleteChatInfo(playerId);
}

void FriendManager::readNewMessage(int playerId)
{
    const UserFile file;
    const XmlNode prompt = file.section(UserFile::kFriendPrompt);
    XmlNode marks = prompt.child(kReadMarks);
    // Without the node neither the file nor memory is marked, so the two stay in step.
    if (!prompt || !check(marks, "can not find element 'maxReadFriendMsg'"))
        return;

    XmlNode mark = childWith(marks, "playerId", playerId);
    if (!mark) {
        mark = marks.AddNode("Friend");
        mark.SetIntProperty("playerId", playerId);
    }
    // The mark moves to the newest message the friend wrote, or to 0 when there is none, after
    // which getHasNewMessageWithId() is false until a higher id arrives.
    m_readMarks[playerId] = newestReceivedId(playerId);
    mark.SetIntProperty("id", m_readMarks[playerId]);
    file.save();
}

void FriendManager::loadFlowerMsg(const FlowerMsgInfo& message)
{
    // An id already held stops here, before the file is opened, so a repeated message is not
    // written twice.
    if (!m_flowerMessages.try_emplace(message.flowerMsgId, message).second)
        return;
    const UserFile file;
    const XmlNode section = file.section(UserFile::kFlowerMsg);
    if (!section)
        return;
    write(section, message);
    // When the 31st message pushes out the oldest, memory drops it as well.
    for (const int flowerMsgId : keepFirstChildren(section, kMaxFlowerMessages, "flowerMsgId"))
        m_flowerMessages.erase(flowerMsgId);
    file.save();
}

void FriendManager::ignoreFlowerMsg(int flowerMsgId)
{
    m_flowerMessages.erase(flowerMsgId);
    removeFromFile(UserFile::kFlowerMsg, "flowerMsgId", flowerMsgId);
}

} // namespace wuxia
