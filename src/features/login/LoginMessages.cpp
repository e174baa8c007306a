/*
 * Turns the server's answers to a login into the player's state. An accepted logon stores a few
 * flags and starts the reading of tables, after which the character is requested. The character's
 * record and the lists of buildings, heroes, bag items, tasks and so on are then copied by their
 * handlers into the shared managers that the rest of the game reads, and a closing message marks
 * the login as finished. A refusal or a maintenance notice takes the connection down or reports a
 * fatal error. The handlers are local to this code, so registerLoginMessages is the one place that
 * hooks them up.
 */
#include "features/login/LoginMessages.h"

#include "base/Check.h"
#include "base/Log.h"
#include "base/Settings.h"
#include "config/CampaignTables.h"
#include "data/GameData.h"
#include "data/OpenUiButtonManager.h"
#include "data/UserInfo.h"
#include "data/heroes/HeroManager.h"
#include "data/heroes/InnManager.h"
#include "data/heroes/MethodManager.h"
#include "data/heroes/PackManager.h"
#include "data/heroes/XinfaManager.h"
#include "data/rewards/TaskManager.h"
#include "features/login/sceneLoginMgr.h"
#include "features/login/servers/ServerInfo.h"
#include "protocol/messages/Login.h"
#include "shell/host/Cooperation.h"
#include "shell/loading/SceneInit.h"
#include "shell/net/Messages.h"
#include "shell/net/Network.h"
#include "shell/system/Prompts.h"

namespace wuxia {
namespace {

// The setting is written for an existing role too, as false, so that a true from an earlier login
// does not linger. The request for the character is two steps away: the callback given to
// InitSceneTo merely sets SceneInit::onTablesRead, and that hook sends it. Asking sooner could
// bring the answer to findNextGate before the table it looks into is read.
void OnSUB_S_PRE_LOGON_SUCCESS(const msg::LoginAccepted& accepted)
{
    user().newRole = accepted.newRole;
    user().wordFilterOn = accepted.wordFilterSwitch != 0;
    utilUserDefault::instance()->setBoolForKey(kCityStorySetting, accepted.newRole);
    // What the character's handlers read, the loading reads first, a few tables a frame.
    InitSceneTo(accepted.newRole ? SceneInitType::RoleCreation : SceneInitType::City, true,
                [] { SceneInit::onTablesRead = [] { network().SendGetCharacterInfo(); }; });
}

// A known refusal takes the connection down first and then explains itself; a code that is not in
// the map goes to the general fatal error with its number. The entries capture nothing, which is
// what lets them be stored as plain function pointers, and the map is built once, at the first
// refusal.
void OnSUB_S_REQ_CHARACTER_INFO_ERROR(const msg::LoginRefused& refusal)
{
    static const std::map<int, void (*)()> kExplanations{
        {msg::kMainVersionTooOld, [] { sceneLoginMgr::instance()->mainversionErr(); }},
        {msg::kSubVersionTooOld, [] { sceneLoginMgr::instance()->subversionErr(); }},
        {msg::kPlayTimeUsedUp, [] { showMessage("fangchenmi_tip", kLongNotice); }},
        {msg::kLoggedInElsewhere, [] { showMessage("nidezhanghaoyizaibiechudenglu"); }},
        {msg::kAccountClosed, [] { showMessage("fenghao_prompt"); }},
    };
    const auto explanation = kExplanations.find(refusal.result);
    if (explanation == kExplanations.end())
        return network().NetFatalErrorResponse(__func__, refusal.result);
    network().TurnDown(true);
    explanation->second();
}

void OnSUB_S_GAMESVR_MAINTAIN(const msg::ServerMaintenance&)
{
    showMessage("gamesvrstatus");
    network().TurnDown(true);
}

// Only copies the record; nothing is looked up or reported yet. Stone and lumber go through
// setters that also take a tag naming the place the change came from.
void storeCharacter(const msg::CharacterInfo& info)
{
    constexpr std::string_view kTag = "Network::OnSUB_S_REQ_CHARACTER_INFO_SUCCESS";
    UserInfo& me = user();
    me.userId = static_cast<int>(info.userId);
    me.name = info.name;
    me.ingots = info.ingots;
    me.copper = info.copper;
    me.setStone(info.stone, kTag);
    me.setLumber(info.lumber, kTag);
    me.stamina = info.stamina;
    me.prestige = info.prestige;
    me.level = info.level;
    me.setVipLevel(info.vipLevel);
    me.vipExp = info.vipExp;
    me.heroLimit = info.heroLimit;
    // Only 1 sets the flag; any other number reads as false.
    me.gateAttackFlag = info.gateAttackFlag == 1;
    // Just the server's two numbers. The copy's type and the next gate's id are derived from them
    // afterwards by findNextGate.
    me.campaign.copyId = info.copyId;
    me.campaign.gateNumber = info.gateNumber;
    me.bookFragments = info.bookFragments;
    me.stoneFragments = info.spiritStoneFragments;
    me.flowerLockTime = info.flowerLockTime;
    me.salaryTime = info.salaryTime;
    me.buildQueues = info.buildQueues;
    me.copyStory = {.copyId = info.copyStory.copyId, .step = info.copyStory.step};
    me.gateStory = {.copyId = info.gateStory.copyId, .gateId = info.gateStory.gateId, .step = info.gateStory.step};
    me.sex = info.sex;
    me.face = info.face;
    me.extraBagCells = info.extraBagCells;
    me.heroCoins = info.heroCoins;
    me.dragonCoins = info.dragonCoins;
    me.brotherCoins = info.brotherCoins;
    me.points = info.points;
}

/// The gate that follows the one which the server names; none after a copy's last.
void findNextGate(CampaignPosition& position)
{
    // With either number at zero there is no gate to follow, and gateId and copyType stay as they
    // were.
    if (position.copyId == 0 || position.gateNumber == 0)
        return;
    const CopyConfigData* copy = CopyConfig::instance()->GetCopyConfigData(position.copyId);
    if (!check(copy, "copyConfigData invalide"))
        return;
    // The gate number counts from 1 and the vector from 0, so the number itself is the index of
    // the following gate. With gates 11, 12 and 13, gate number 1 gives 12, and gate number 3 lies
    // past the end and gives 0.
    const auto next = static_cast<std::size_t>(position.gateNumber);
    position.copyType = copy->CopyType;
    position.gateId = next < copy->gates.size() ? copy->gates[next] : 0;
}

// Reads the shared player data, so storeCharacter must have run before it. Without a selected
// server row the name is sent empty, while the id is sent regardless.
void reportRoleToHost()
{
    debugLog("-------------send role info to sdk-----------");
    const ServerItemList* server = serverInfo().selectedRow();
    Cooperation::instance()->CooperationGotRoleInfo({
        .userId = std::to_string(user().userId),
        .name = user().name,
        .level = std::to_string(user().level),
        .serverId = std::to_string(serverInfo().getSelectedID()),
        .serverName = server ? server->ServerName : "",
    });
}

// The pairs compare major first, then minor, as numbers: 1.10 and 2.0 count as later than 1.6 and
// send the id, while 1.6 itself does not. Compared as text, 1.10 would come before 1.6.
void reportDeviceToServer()
{
    constexpr std::pair kLastHostWithoutDeviceId{1, 6};
    const CAppInfo& app = *CAppInfo::instance();
    debugLog("-------- apkVersionName : %s ----------", app.versionName);
    if (std::pair{app.versionMajor, app.versionMinor} > kLastHostWithoutDeviceId)
        send(msg::DeviceId{host().getDeviceID()});
    else
        debugLog("-------- apkVersionName <=  1.6 ----------");
}

// The order matters: findNextGate and reportRoleToHost both read what storeCharacter has just
// written. Keep new steps that need the player's fields below that call.
void OnSUB_S_REQ_CHARACTER_INFO_SUCCESS(const msg::CharacterInfo& info)
{
    storeCharacter(info);
    findNextGate(user().campaign);
    gameData().loadUserDatas();
    uiButtons().setOpenedWithLevel(info.level);
    gameData().loadGameDatas();
    reportRoleToHost();
    reportDeviceToServer();
}

// An end time of 0 means that no upgrade runs. The upgrading flag is set after startUpgrade, so
// the message has the last word on it.
void OnSUB_S_BUILD_INSTANCE(const msg::BuildingList& list)
{
    for (const msg::BuildingRecord& record : list.buildings) {
        BuildInfo& building = gameData().CreateBuildInfo(record.id);
        building.level = record.level;
        building.startUpgrade(record.endTime);
        building.upgrading = record.endTime != 0;
        building.usesQueue = record.queued > 0;
    }
}

// The message has a handler, but nothing from it is kept.
void OnSUB_S_HILL_TEC(const msg::HillTecInfo&) {}

// Several fields change their name on the way: the message's spirit becomes the hero's meta, and
// received and passed become receivedExp and passedExp. Each hero is handed over whole, one call
// per record.
void OnSUB_S_HERO_LIST(const msg::HeroList& list)
{
    for (const msg::HeroRecord& hero : list.heroes)
        heroes().LoadUsrHeroInfo({
            .heroId = hero.id,
            .fired = hero.fired,
            .level = hero.level,
            .exp = hero.exp,
            .quality = hero.quality,
            .xuanRank = hero.xuanRank,
            .metaId = hero.spiritId,
            .metaCount = hero.spiritCount,
            .skillId = hero.skillId,
            .skillLevel = hero.skillLevel,
            .passiveSkillId = hero.passiveSkillId,
            .passiveSkillLevel = hero.passiveSkillLevel,
            .aptitudeLevel = hero.aptitudeLevel,
            .aptitudeExp = hero.aptitudeExp,
            .receivedExp = hero.received,
            .passedExp = hero.passed,
            .spareFlag = hero.spare,
            .receivedFrom = hero.receivedFrom,
            .passedTo = hero.passedTo,
            .equipUids = hero.equipment,
        });
}

// Adds to what is there and keeps duplicates, so a list sent in several messages grows with each
// of them. The two vectors must be different objects, since a vector may not insert a range of its
// own elements.
void append(std::vector<int>& ids, const std::vector<int>& more)
{
    ids.insert(ids.end(), more.begin(), more.end());
}

void OnSUB_S_DROP_HERO_LIST(const msg::FiredHeroList& list)
{
    append(user().firedHeroes, list.heroIds);
}

// Each entry is overwritten whole. The values go by position, so their order has to match the one
// the entry's type expects; the elite copies, spirits, tasks and poem progress are filled in the
// same way.
void OnSUB_S_COPY_INFOS(const msg::CopyList& list)
{
    for (const msg::CopyRecord& copy : list.copies)
        gameData().CreateCopyInfo(copy.id) = {copy.id, copy.state, copy.gatesCleared, copy.stars};
}

void OnSUB_S_CREAM_COPY_INFO(const msg::EliteCopyList& list)
{
    for (const msg::EliteCopyRecord& copy : list.copies)
        gameData().CreateCreamCopyInfo(copy.id) = {copy.id, copy.paidResets, copy.attempts};
}

// Carries ids alone: it opens copies, while their state and stars come with OnSUB_S_COPY_INFOS.
void OnSUB_S_COPY_INFO(const msg::OpenedCopyList& list)
{
    for (const int copyId : list.copyIds)
        gameData().AddCopyOpen(copyId);
}

// The records are gathered first and handed over in one call, together with the id of the current
// method. The message's banned row becomes the forbidden one.
void OnSUB_S_METHOD_INFO(const msg::MethodList& list)
{
    std::vector<HoldMethodInfo> held;
    for (const msg::MethodRecord& method : list.methods)
        held.push_back({
            .methodId = method.id,
            .level = method.level,
            .levelUpEndTime = method.endTime,
            .positions = method.positions,
            .setting = {.normal = method.normalRow, .priority = method.priorityRow, .forbidden = method.bannedRow},
        });
    methods().LoadMethod(list.currentId, held);
}

// The two places differ in what they track: the first has a number of free draws and a time, the
// second a time and whether its first paid draw is done.
void OnSUB_S_INN_INFO(const msg::InnInfo& info)
{
    inn().loadPlace_1({.freeDraws = info.normalFreeDraws, .nextFreeTime = info.normalFreeTime});
    inn().loadPlace_2({.nextFreeTime = info.specialFreeTime, .firstPaidDrawDone = info.specialFlag});
}

void OnSUB_S_META_SPIRIT(const msg::SpiritList& list)
{
    for (const msg::SpiritRecord& spirit : list.spirits)
        gameData().CreateMetaInfo(spirit.id) = {spirit.id, spirit.level, spirit.stock, spirit.productionTime,
                                                spirit.coolingEndTime};
}

// Keyed by uid and not by itemId, so two stacks of the same item stay two entries.
void OnSUB_S_BAG_INFO(const msg::BagList& list)
{
    for (const msg::BagRecord& item : list.items)
        pack().CreatePackItemInfo(item.uid) = {
            .position = item.position,
            .itemId = item.itemId,
            .uid = item.uid,
            .type = static_cast<GoodsType>(item.type),
            .count = item.count,
            .heroId = item.heroId,
        };
}

// The counters are replaced by the message's values, but the fights won are appended to those
// already held.
void OnSUB_S_TOWER_INFO(const msg::TowerProgress& progress)
{
    TowerState& tower = user().tower;
    tower.vigour = progress.vigour;
    tower.vigourPurchases = progress.vigourPurchasesToday;
    tower.highestFloor = progress.highestFloor;
    tower.currentFloor = progress.currentFloor;
    tower.wonToday = progress.fightsWonToday;
    tower.resetsToday = progress.resetsToday;
    append(tower.won, progress.fightsWon);
}

// Keyed by the chain, so a chain holds one task at a time and a later record for it replaces the
// former. A status above 0 also passes the task on to open copies; a status of 0 only stores it.
void OnSUB_S_TASK_INFO(const msg::TaskList& list)
{
    for (const msg::TaskRecord& task : list.tasks) {
        tasks().CreateTaskInfo(task.chainId) = {task.chainId, task.taskId, task.seen,
                                                static_cast<TaskStatus>(task.status)};
        if (task.status > 0)
            gameData().AddCopyOpenWithTask(task.taskId);
    }
}

void OnSUB_S_GUIDE_INFO(const msg::PassedGuideList& list)
{
    append(user().passedGuides, list.guideIds);
}

// Replaces the whole list, unlike the passed guides and fired heroes, which are appended.
void OnSUB_S_TWELFTH_REWARD(const msg::TwelfthRewardList& list)
{
    user().twelfthRewards = list.mapIds;
}

void OnSUB_S_PLAYER_POEM(const msg::PoemProgress& progress)
{
    user().poem = {progress.questionsToday, progress.paidAnswersToday, progress.rewardsTaken, progress.score};
}

void OnSUB_S_XINFA_START(const msg::HeartHuntInfo& info)
{
    // Place 0 is open from the start and the message does not mention it, so its flags are written
    // from entry 1 on: flags 1, 0 give open, open, closed. The copy does not check bounds, so
    // placeOpen needs at least one entry more than placeFlags.
    XinfaFindInfo hunt{
        .fragments = info.fragments, .placeOpen = {true}, .cashMode = info.cashMode != 0, .freeHunts = info.freeHunts};
    std::ranges::copy(info.placeFlags, hunt.placeOpen.begin() + 1);
    hearts().loadXinfaFindInfo(hunt);
}

// A hero id of 0 means that nobody wears the heart. A worn one is recorded twice, on the hero and
// in the bag's list, and the bag's record also names hero and slot, so both sides have to agree.
void OnSUB_S_XINFA_BAG(const msg::HeartList& list)
{
    for (const msg::HeartRecord& heart : list.hearts) {
        if (heart.heroId != 0)
            heroes().equipXinfa(heart.heroId, heart.slot, heart.uid);
        hearts().loadXinfaBagInfo(
            {heart.uid, heart.heartId, heart.level, heart.exp, heart.position, heart.heroId, heart.slot, heart.locked});
    }
}

// Needs no work, since each heart is stored as its own record is read.
void OnSUB_S_XINFA_FINISH(const msg::HeartListFinish&) {}

// Sets the flag that tells the rest of the game that the player's state has been sent in full.
void OnSUB_S_SEND_CHARACTER_INFO_FINISH(const msg::CharacterInfoFinish&)
{
    gameData().SetLoginFinish(true);
}

} // namespace

// Only the function is passed, so the type of its parameter tells which message it serves. A new
// handler needs a line here, and two handlers should not share a message type.
void registerLoginMessages()
{
    onMessage(OnSUB_S_PRE_LOGON_SUCCESS);
    onMessage(OnSUB_S_REQ_CHARACTER_INFO_ERROR);
    onMessage(OnSUB_S_GAMESVR_MAINTAIN);
    onMessage(OnSUB_S_REQ_CHARACTER_INFO_SUCCESS);
    onMessage(OnSUB_S_BUILD_INSTANCE);
    onMessage(OnSUB_S_HILL_TEC);
    onMessage(OnSUB_S_HERO_LIST);
    onMessage(OnSUB_S_DROP_HERO_LIST);
    onMessage(OnSUB_S_COPY_INFOS);
    onMessage(OnSUB_S_CREAM_COPY_INFO);
    onMessage(OnSUB_S_COPY_INFO);
    onMessage(OnSUB_S_METHOD_INFO);
    onMessage(OnSUB_S_INN_INFO);
    onMessage(OnSUB_S_META_SPIRIT);
    onMessage(OnSUB_S_BAG_INFO);
    onMessage(OnSUB_S_TOWER_INFO);
    onMessage(OnSUB_S_TASK_INFO);
    onMessage(OnSUB_S_GUIDE_INFO);
    onMessage(OnSUB_S_TWELFTH_REWARD);
    onMessage(OnSUB_S_PLAYER_POEM);
    onMessage(OnSUB_S_XINFA_START);
    onMessage(OnSUB_S_XINFA_BAG);
    onMessage(OnSUB_S_XINFA_FINISH);
    onMessage(OnSUB_S_SEND_CHARACTER_INFO_FINISH);
}

} // namespace wuxia
