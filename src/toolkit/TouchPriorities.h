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

// From here on the screens of the scenes, from the front to the back.

/// The inn's top bar in its eighth mode.
inline constexpr int kInnTopBar8 = 0;
/// A small dialog over a panel: the debug purse, the spirit filler, a help text, a building's cooling.
inline constexpr int kSmallDialog = 1;
/// The inn's top bar in its fourth and sixth modes.
inline constexpr int kInnTopBar4 = 2;
inline constexpr int kInnTopBar6 = 2;
/// The login scene's server list; the battle's result boards.
inline constexpr int kServerList = 3;
inline constexpr int kFightResult = 3;
/// The login scene's buttons and fields.
inline constexpr int kLoginControls = 4;
/// The battle's skill, anger and speed buttons.
inline constexpr int kBattleButtons = 5;
/// The inn's top bar in its fifth mode.
inline constexpr int kInnTopBar5 = 6;
/// The tower's top bar over a gate, and over a treasure box.
inline constexpr int kTowerGateTopBar = 12;
/// The catalogue of all heroes, over the city; its buttons and icons, and then its list, are just below it.
inline constexpr int kAllHeroes = 13;
/// The formation over the boss scene, over the tower and the campaign, and over the arena.
inline constexpr int kBossFormation = 13;
inline constexpr int kCampaignFormation = 15;
inline constexpr int kTowerFormation = 15;
/// The campaign's sweep of a chapter.
inline constexpr int kChapterSweep = 15;
/// The campaign's gate selection; its top bar is just below it.
inline constexpr int kGateSelection = 17;
/// The tower's top bar.
inline constexpr int kTowerTopBar = 18;
inline constexpr int kArenaFormation = 19;
/// The inn's top bar in its third mode.
inline constexpr int kInnTopBar3 = 20;
inline constexpr int kCampaignFacePicker = 22;
/// The chat panel over the campaign map; its menus are one below it and its views two.
inline constexpr int kCampaignChat = 26;
/// The campaign map: its head-up buttons and top bar, its copies, and the swipe over the map.
inline constexpr int kCampaignHud = 29;
inline constexpr int kCampaignCopies = 31;
inline constexpr int kCampaignSwipe = 33;
inline constexpr int kCityFormation = 36;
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
/// The heart upgrade and change panels; their menus and lists are just below them.
inline constexpr int kHeartPanel = 86;
/// The hero screen, which takes the swipes between heroes; its menus, tables and popups count down from it.
inline constexpr int kHeroScreen = 89;
/// The formation's top bar.
inline constexpr int kFormationTopBar = 92;
/// The debug button of the major city panel.
inline constexpr int kMajorCityDebug = 100;
/// The top bar of the search for hearts.
inline constexpr int kHeartSearchTopBar = 102;
/// The search for hearts: its place, its menu and slots, and its scroll of found hearts count down from it.
inline constexpr int kFindHeart = 104;
/// The major city panel and the windows of a building.
inline constexpr int kBuildingWindow = 106;
/// The player's panel; its top bar is just below it.
inline constexpr int kUserPanel = 114;
/// The face pickers of the city's chat and of the chat with a friend.
inline constexpr int kCityFacePicker = 125;
/// The chat panel over the city; its menus are one below it and its views two.
inline constexpr int kCityChat = 129;
inline constexpr int kCityFriendFacePicker = 132;
/// The friends' message dialog; its menu and view are just below it.
inline constexpr int kFriendMessages = 134;
/// The friends window: its chat page takes 133 and 134, its list 135 and 136, then the window.
inline constexpr int kFriendChatPage = 134;
inline constexpr int kFriends = 139;
/// The settings and their pages.
inline constexpr int kBugReport = 148;
inline constexpr int kQuestions = 150;
inline constexpr int kAbout = 152;
inline constexpr int kSettings = 156;
/// The shop's top bar.
inline constexpr int kShopTopBar = 158;
inline constexpr int kHillTechniques = 178;
inline constexpr int kStorage = 180;
inline constexpr int kHelp = 185;
/// The wall panel; its tabs and the windows over them count down from it.
inline constexpr int kWall = 191;
/// The city's menu bar and top bar, and the row of a building's operations.
inline constexpr int kCityBar = 214;
/// The build queue: its toggle, its rows and its list.
inline constexpr int kBuildQueueToggle = 214;
inline constexpr int kBuildQueueRow = 216;
inline constexpr int kBuildQueueList = 219;
/// The city map, asked last.
inline constexpr int kCityMap = 221;

} // namespace wuxia::priority
