#include "base/Files.h"
#include "base/Settings.h"
#include "data/GameData.h"
#include "data/UserFile.h"
#include "data/social/ChatManager.h"
#include "features/login/accounts/AccountSaveManager.h"
#include "tests/fuzz/FuzzTarget.h"
#include "tests/fuzz/Game.h"

#include <gmock/gmock.h>

namespace wuxia::test {
namespace {

/// The files that the game keeps between runs, read the way the game reads them.
enum class Kept : std::uint8_t { UserFile, Accounts, Settings, Count };

std::string pathOf(Kept file)
{
    switch (file) {
    case Kept::UserFile: return UserFile::path();
    case Kept::Accounts: return storagePath() + "Accounts.xml";
    default: return storagePath() + "qzUserDefault.xml";
    }
}

/// The chat history, the friends' messages, the flowers and the button marks, as the login reads them, then shown in
/// the window of the choice and added to.
void readUserFile(FuzzedGame& game, std::uint8_t window)
{
    gameData().loadUserDatas();
    game.showWindow(window);
    gameData().GetChatManager().saveTempMsg();
}

/// Whatever the file held, the latest login is remembered.
void readAccounts()
{
    AccountSaveManager::freeInstance();
    AccountSaveManager::instance()->saveAccountData({"fuzz", ""});
    AccountSaveManager::freeInstance();
    EXPECT_THAT(AccountSaveManager::instance()->getVecAccountData(), testing::Contains(AccountData{"fuzz", ""}));
}

void readSettings()
{
    utilUserDefault::freeInstance();
    utilUserDefault::instance()->setStringForKey("fuzz", "<&\">");
    EXPECT_TRUE(utilUserDefault::instance()->flush());
    utilUserDefault::freeInstance();
    EXPECT_EQ(utilUserDefault::instance()->getStringForKey("fuzz"), "<&\">");
}

/// A byte for the file, one for the window that shows the user file, then the file.
void run(BodyView input)
{
    FuzzedGame& game = fuzzedGame();
    const auto file = static_cast<Kept>(input.empty() ? 0 : input[0] % static_cast<int>(Kept::Count));
    const std::uint8_t window = input.size() < 2 ? 0 : input[1];
    saveFile(pathOf(file), asText(input.subspan(std::min<std::size_t>(input.size(), 2))));
    switch (file) {
    case Kept::UserFile: readUserFile(game, window); break;
    case Kept::Accounts: readAccounts(); break;
    default: readSettings(); break;
    }
    game.settle();
}

constexpr std::string_view kUserFile = R"(<?xml version="1.0" encoding="UTF-8"?>
<Root><WorldMsg><Player type="2" playerId="7" nickname="&lt;b&gt;" head="3" banneret="1" time="99999999999" content="[#1]hi" sex="1" vip="20"/>
<System type="1" promptInfoId="12" time="-1"><SystemItem/><SystemItem type="1" text="&#x4fa0;"/></System></WorldMsg>
<FriendMsg><Conversation playerId="7"><Message chatMsgId="2" sender="1" time="5" content="x"/></Conversation></FriendMsg>
<FlowerMsg><Message flowerMsgId="3" sender="0" playerId="7" nickname="y" flowerId="2" time="6"/></FlowerMsg>
<Setting/><FriendPrompt><maxReadFlowerId id="3"/><maxReadFriendMsg><Mark playerId="7" id="2"/></maxReadFriendMsg></FriendPrompt>
<OpenUiButton><good isOpened="1" isShowCircle="1"/><gang isOpened="2"/></OpenUiButton></Root>)";

/// What the game writes itself, and a user file with every section filled, shown in the windows that read it.
std::vector<Body> samples()
{
    fuzzedGame();
    std::vector<Body> inputs;
    for (const Kept file : {Kept::UserFile, Kept::Accounts, Kept::Settings})
        if (const auto contents = readFile(pathOf(file)))
            inputs.push_back(asBytes(fmt::format("{:c}{:c}{}", static_cast<char>(file), '\0', *contents)));
    for (std::size_t choice = 0; choice < FuzzedGame::windowCount(); ++choice) {
        const std::string window(1, static_cast<char>(choice));
        if (const EWindowShowId id = FuzzedGame::windowOf(choice);
            id == EWindowShowId::Chat || id == EWindowShowId::Friends || id == EWindowShowId::FriendFlowers ||
            id == EWindowShowId::WorldFlowers)
            inputs.push_back(asBytes(std::string(1, '\0') + window + std::string(kUserFile)));
    }
    inputs.push_back(asBytes(std::string(2, '\0') + std::string(kUserFile)));
    return inputs;
}

} // namespace

const FuzzTarget kSavedFiles{run, samples, endFuzzedGame};

} // namespace wuxia::test
