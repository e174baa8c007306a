#pragma once

#include <climits>

/// Every touch priority of the game, in the order in which the dispatcher asks: the lower number first. A window's own
/// controls take numbers just below the window's (`kTraits.touchPriority - 1`), so that they are asked before it; such
/// offsets stay beside the window. Menus that name no priority take the engine's `kMenuTouchPriority` (-128).
///
/// Each scene uses the bands that its screens show; numbers repeat between scenes that never show together.
/// A window that opens over several scenes takes its number from the scene's entry (`ScenePriorities`).
namespace wuxia::priority {

// The system layers, before every screen. An effect that only watches touches is asked first of all.
inline constexpr int kTouchEffect = INT_MIN;
inline constexpr int kReloginMenu = INT_MIN;
inline constexpr int kRelogin = INT_MIN + 1;
inline constexpr int kExitMenu = INT_MIN + 1;
inline constexpr int kExit = INT_MIN + 2;
inline constexpr int kVersionMenu = INT_MIN + 3;
inline constexpr int kVersion = INT_MIN + 4;
inline constexpr int kLocker = INT_MIN + 5;
inline constexpr int kLoading = INT_MIN + 7;
/// The news of an upgrade, over the city.
inline constexpr int kUpgradeNews = INT_MIN + 8;
inline constexpr int kGuide = INT_MIN + 9;
inline constexpr int kItemTip = INT_MIN + 11;
inline constexpr int kStory = INT_MIN + 12;
inline constexpr int kDialogMenu = INT_MIN + 13;
inline constexpr int kDialog = INT_MIN + 14;
/// The page about a configured hero, over any scene: its buttons and skill list, then the page.
inline constexpr int kHeroInfoMenu = INT_MIN + 15;
inline constexpr int kHeroInfo = INT_MIN + 16;
/// What a draw at the inn gave, over every panel of any scene: one result, ahead of the grid of several that opens it.
inline constexpr int kNewHeroMenu = INT_MIN + 17;
inline constexpr int kNewHero = INT_MIN + 18;
inline constexpr int kTenHeroesMenu = INT_MIN + 19;
inline constexpr int kTenHeroes = INT_MIN + 20;

// From here on the screens of the scenes, from the front to the back.

/// The inn's top bar in its eighth mode.
inline constexpr int kInnTopBar8 = 0;
/// The first-recharge advertisement over the city: nothing below it takes a touch.
inline constexpr int kFirstRechargeGift = 0;
/// The inn over the boss scene; its menus are just below it.
inline constexpr int kInnOverBoss = 1;
/// A small dialog over a panel: the debug purse, the spirit filler, a help text, a building's cooling.
inline constexpr int kSmallDialog = 1;
/// A mail, the temporary bag and a chapter's star award: their grid of goods, at 0, is asked before them, and their
/// buttons are just below them.
inline constexpr int kMailDialog = 1;
/// The resource market, over the city; its buttons are just below it.
inline constexpr int kMarket = 1;
/// The guild's founding dialog and another guild's view; their menus, field and list are just below them.
inline constexpr int kGuildDialog = 1;
/// The buy dialog of the shops, over any of them; its buttons are just below it.
inline constexpr int kShopBuyDialog = 1;
/// The board over a won tower fight.
inline constexpr int kTowerResult = 1;
/// The inn's top bar in its fourth and sixth modes.
inline constexpr int kInnTopBar4 = 2;
inline constexpr int kInnTopBar6 = 2;
/// The arena's reports and help; their buttons and then their lists are just below them.
inline constexpr int kArenaWindow = 2;
/// The login scene's server list; the battle's result boards.
inline constexpr int kServerList = 3;
inline constexpr int kFightResult = 3;
/// The reward window; its pages' lists and menus are just below it.
inline constexpr int kRewards = 4;
/// The inn over the campaign map and the tower.
inline constexpr int kInnOverCampaign = 3;
/// The login scene's buttons and fields.
inline constexpr int kLoginControls = 4;
/// The poem pavilion's ladder of rewards; its buttons are just below it.
inline constexpr int kPoemRewards = 4;
/// Another player's heroes over the arena; its menu and pages are just below it.
inline constexpr int kOpponentHeroesOverArena = 5;
/// The arena's score rewards; their rows are just below them.
inline constexpr int kArenaScore = 4;
/// The battle's skill, anger and speed buttons.
inline constexpr int kBattleButtons = 5;
/// The inn's top bar in its fifth mode.
inline constexpr int kInnTopBar5 = 6;
/// The equipment window of the city: its menus one below it, its two lists before them.
inline constexpr int kEquipment = 6;
/// The strengthen and the combine popups, over the hero screen or the bag; their buttons one below.
inline constexpr int kEquipPopup = 6;
/// The inn over the arena.
inline constexpr int kInnOverArena = 7;
/// The tower's top bar over a gate, and over a treasure box.
inline constexpr int kTowerGateTopBar = 12;
/// The catalogue of all heroes, over the city; its buttons and icons, and then its list, are just below it.
inline constexpr int kAllHeroes = 13;
/// The formation over the boss scene, over the tower and the campaign, and over the arena.
inline constexpr int kBossFormation = 13;
inline constexpr int kCampaignFormation = 15;
inline constexpr int kTowerFormation = 15;
/// The window of one tower fight, and the tower's chest list; their menus and the list's table count down from it.
inline constexpr int kTowerGate = 15;
inline constexpr int kTowerChests = 15;
/// The world boss screen; its menu is just below it.
inline constexpr int kBossScreen = 15;
/// The campaign's sweep of a chapter.
inline constexpr int kChapterSweep = 15;
/// The tower's exchange shop: menus three, its list four below it.
inline constexpr int kTowerShop = 15;
/// The melee contest over its replay scene; its menus and list count down from it.
inline constexpr int kMeleeOverReplay = 16;
/// The campaign's gate selection; its top bar is just below it.
inline constexpr int kGateSelection = 17;
/// The tower's top bar.
inline constexpr int kTowerTopBar = 18;
/// The tower's screen; its buttons, and then its floors, are just below it.
inline constexpr int kTower = 19;
inline constexpr int kArenaFormation = 19;
/// The arena's exchange shop: menus three, its list four below it.
inline constexpr int kArenaShop = 19;
/// The inn's top bar in its third mode.
inline constexpr int kInnTopBar3 = 20;
/// The inn over the city.
inline constexpr int kInnOverCity = 21;
inline constexpr int kCampaignFacePicker = 22;
/// The arena's top players; their list and buttons count down from it.
inline constexpr int kHeroList = 23;
/// The city's window of activity entrances; its cards' menus and their scroll view count down from it.
inline constexpr int kEntrances = 24;
/// The chat panel over the campaign map; its menus are one below it and its views two.
inline constexpr int kCampaignChat = 26;
/// The arena's board; its strip of opponents is five below it.
inline constexpr int kArena = 28;
/// The campaign map: its head-up buttons and top bar, its copies, and the swipe over the map.
inline constexpr int kCampaignHud = 29;
inline constexpr int kCampaignCopies = 31;
inline constexpr int kCampaignSwipe = 33;
/// The main tasks; their buttons and the list count down from it.
inline constexpr int kTaskPanel = 47;
/// The weapon conversion: its blocker three, its menu two and its list one below it.
inline constexpr int kEquipChange = 51;
inline constexpr int kCityFormation = 36;
/// The experience passing: the animation over the transfer panel, and the window with modes (its tables and menu
/// below it).
inline constexpr int kPassExpAnimation = 69;
inline constexpr int kPassExpWindow = 72;
/// The sect panel; its buttons and standing heroes are two below it.
inline constexpr int kHeroParty = 54;
/// The hero screen's chart of which profession counters which; its close button is just below it.
inline constexpr int kProfessionChart = 56;
/// A heart in a list of hearts. The sect badges of the overview's hero pages share the number.
inline constexpr int kHeartBook = 77;
inline constexpr int kSectBadge = 77;
/// The overview window of the heroes; its tabs, menus, tables and pages count down from it.
inline constexpr int kOverview = 80;
/// The heart shop over the search for hearts; its row buttons, list and close button count down from it.
inline constexpr int kHeartShop = 80;
/// The experience passing over the hero screen and the bag: the choice of the two heroes, the confirmation that
/// reports to the transfer panel, and the transfer panel, each with its menu just below it.
inline constexpr int kPassExpChoice = 83;
inline constexpr int kPassExpDialog = 83;
inline constexpr int kPassExpTransfer = 86;
/// The heart upgrade and change panels; their menus and lists are just below them.
inline constexpr int kHeartPanel = 86;
/// The rank-up panel and the aptitude panel over the hero screen; their menus and lists count down from them.
inline constexpr int kInvest = 86;
inline constexpr int kAptitude = 86;
/// The hero screen, which takes the swipes between heroes; its menus, tables and popups count down from it.
inline constexpr int kHeroScreen = 89;
/// The formation's top bar.
inline constexpr int kFormationTopBar = 92;
/// The formation methods panel; its attribute box, menu and list count down from it.
inline constexpr int kMethods = 95;
/// The debug button of the major city panel.
inline constexpr int kMajorCityDebug = 100;
/// The top bar of the search for hearts.
inline constexpr int kHeartSearchTopBar = 102;
/// The search for hearts: its place, its menu and slots, and its scroll of found hearts count down from it.
inline constexpr int kFindHeart = 104;
/// The major city panel and the windows of a building.
inline constexpr int kBuildingWindow = 106;
/// The bag window; its grid, its menus and the menus of its rows are just above it.
inline constexpr int kBag = 110;
/// The player's panel; its top bar is just below it.
inline constexpr int kUserPanel = 114;
/// The mail window: its list first, then its rows and close button, then the window.
inline constexpr int kMailList = 120;
inline constexpr int kMailMenus = 121;
inline constexpr int kMailPanel = 122;
/// The face pickers of the city's chat and of the chat with a friend.
inline constexpr int kCityFacePicker = 125;
/// The chat panel over the city; its menus are one below it and its views two.
inline constexpr int kCityChat = 129;
inline constexpr int kCityFriendFacePicker = 132;
/// The friends' message dialog; its menu and view are just below it.
inline constexpr int kFriendMessages = 134;
/// The friends window: its chat page takes 133 and 134, its list 135 and 136, then the window.
inline constexpr int kFriendChatPage = 134;
/// The flower boards: their list, their menus, their rows, and the boards.
inline constexpr int kFlowerBoardList = 135;
inline constexpr int kFlowerBoardMenu = 136;
inline constexpr int kFlowerBoardRow = 137;
inline constexpr int kFriends = 139;
inline constexpr int kFlowerBoard = 139;
/// The daily tasks; its lists, buttons and boxes are just below it.
inline constexpr int kDailyTasks = 142;
/// The settings and their pages.
inline constexpr int kBugReport = 148;
inline constexpr int kQuestions = 150;
inline constexpr int kAbout = 152;
inline constexpr int kSettings = 156;
/// The shop's top bar.
inline constexpr int kShopTopBar = 158;
/// The shop: its menus, and its top bar, three below it, its lists four below; a goods' detail two below.
inline constexpr int kShop = 161;
/// The activity's exchange shop.
inline constexpr int kActivityShop = 164;
/// The operators' notice board of activities; its close button and list count down from it.
inline constexpr int kOperationActivities = 164;
/// The skill library; its menu and its pages of heroes count down from it.
inline constexpr int kSkillLibrary = 172;
inline constexpr int kHillTechniques = 178;
inline constexpr int kStorage = 180;
inline constexpr int kHelp = 185;
/// The wall panel; its tabs and the windows over them count down from it.
inline constexpr int kWall = 191;
/// The guild's exchange shop.
inline constexpr int kGuildShop = 193;
/// The guild window: the rows of my guild and its tabs' menus two below, their lists one below; the members'
/// replyer three below and their control four below.
inline constexpr int kGuild = 196;
/// Another player's heroes over the city; its menu and pages are just below it.
inline constexpr int kOpponentHeroes = 200;
/// The melee contest over the city; its menus, its list and its reward tips count down from it.
inline constexpr int kMelee = 204;
/// The sign-in calendar and its lottery; their menus and the calendar are just below.
inline constexpr int kSignIn = 208;
/// The poem pavilion; its tiles and buttons are just below it.
inline constexpr int kPoem = 212;
/// The online reward box, over the city's menu bar that opens it; its buttons are just below it.
inline constexpr int kOnlineBox = 213;
/// The city's menu bar and top bar, and the row of a building's operations.
inline constexpr int kCityBar = 214;
/// The build queue: its toggle, its rows and its list.
inline constexpr int kBuildQueueToggle = 214;
inline constexpr int kBuildQueueRow = 216;
inline constexpr int kBuildQueueList = 219;
/// The city map, asked last.
inline constexpr int kCityMap = 221;

} // namespace wuxia::priority
