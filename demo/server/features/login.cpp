#include "config/PlayerTables.h"
#include "config/RoleNames.h"
#include "config/SensitiveWords.h"
#include "demo/server/NewPlayer.h"
#include "demo/server/Realm.h"
#include "demo/server/Rules.h"
#include "protocol/messages/User.h"

namespace wuxia::demo {
namespace {

constexpr int kFaceCount = 3;
constexpr int kNameAttempts = 50;

constexpr std::array kSurnames{"沈", "顾", "陆", "叶",   "萧",   "楚",   "柳",
                               "白", "苏", "秦", "闻人", "南宫", "澹台", "百里"};
constexpr std::array kMaleNames{"临渊", "听松", "千帆", "孤舟", "远山", "问岳",
                                "长庚", "青崖", "照川", "怀砚", "知秋", "望野"};
constexpr std::array kFemaleNames{"疏影", "听雪", "晚晴", "清荷", "采薇", "弄箫",
                                  "含烟", "映竹", "初霁", "若溪", "落梅", "云岫"};

std::string pick(Random& random, std::span<const char* const> words)
{
    return words[random.randInt(0, static_cast<int>(words.size()) - 1)];
}

void suggestName(Session& session, const msg::RandomName& request)
{
    std::string name;
    for (int attempt = 0; attempt < kNameAttempts && (name.empty() || session.realm().peekPlayerNamed(name));
         ++attempt) {
        name = pick(session.random(), kSurnames);
        name += pick(session.random(), request.sex ? kMaleNames : kFemaleNames);
    }
    session.send(msg::RandomNameReply{.role = {request.sex, request.face, name}});
}

/// Only what the role screen lets a player type: no look-alike, space, mark or control character passes, nor the
/// comma between the names of a mail's list.
bool isRoleName(const Session& session, std::string name)
{
    return isRoleNameText(name) && !session.table<SensitiveWords>().CheckSensitiveWords(name, false, true);
}

void createRole(Session& session, const msg::CreateRole& request)
{
    const msg::RoleInfo& role = request.role;
    if (session.player.hasRole() || role.face < 0 || role.face >= kFaceCount)
        return session.refuse<msg::CreateRoleReply>(kNotAllowed);
    if (!isRoleName(session, role.name))
        return session.refuse<msg::CreateRoleReply>(msg::kNameInvalid);
    // The server names each veteran by that form as it makes them, so it is kept for them.
    if (session.realm().peekPlayerNamed(role.name) || isVeteranName(role.name))
        return session.refuse<msg::CreateRoleReply>(msg::kNameTaken);

    session.player.user.name = role.name;
    session.player.user.sex = role.sex;
    session.player.user.face = role.face;
    session.send(msg::CreateRoleReply{.role = role});
}

/// The reply has no result code, so without the switch it just repeats what the player has.
void setDebugMoney(Session& session, const msg::SetCoin& request)
{
    msg::CharacterInfo& user = session.player.user;
    if (session.realm().options().debugMoney) {
        user.copper = std::max<std::int64_t>(0, request.copper);
        user.ingots = std::max<std::int64_t>(0, request.ingots);
        user.level = std::max(1, std::min(request.level, session.table<BanneretConfig>().GetMaxLevel()));
        user.vipLevel = std::max(0, std::min(request.vipLevel, session.table<VipConfig>().GetMaxVipLevel()));
        user.prestige = 0;
        addPrestige(session, 0);
    }
    session.send(msg::SetCoinReply{user.copper, user.ingots, user.level, user.vipLevel, user.prestige});
}

} // namespace

void serveLogin(Handlers& handlers)
{
    const Opens login = Opens::fromStart("the login and the making of a role");
    handlers.on<msg::DeviceId>(login, [](Session&, const msg::DeviceId&) {});
    handlers.on<msg::RandomName>(login, suggestName);
    handlers.on<msg::CreateRole>(login, createRole);
    handlers.on<msg::SetCoin>(Opens::fromStart("the debugging dialog of money"), setDebugMoney);
}

} // namespace wuxia::demo
