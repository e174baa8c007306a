#include "data/GameData.h"
#include "features/formation/FormationMessages.h"
#include "protocol/messages/Spirits.h"
#include "shell/net/Network.h"
#include "shell/system/Prompts.h"
#include "tests/shell/ConnectedShellFixture.h"

#include <gmock/gmock.h>

namespace wuxia::test {
namespace {

/// The handlers of methods and spirits in a bare city, with a request's hold on the locker.
class FormationHandlers : public ConnectedShellFixture {
protected:
    FormationHandlers()
    {
        registerFormationMessages();
        m_watching.push_back(observe(kSpiritsChanged, [this] { ++spiritRefreshes; }));
        lockInput();
        EXPECT_TRUE(locked());
    }

    ~FormationHandlers() override { EXPECT_THAT(log.failedChecks(), testing::IsEmpty()); }

    template <class Message>
    void receive(const Message& message)
    {
        network().OnReceiveData(Message::kId, msg::encode(message));
    }

    static bool locked() { return GetGameSystemPtr()->isLocked(); }

    int spiritRefreshes = 0;

private:
    std::vector<Subscription> m_watching;
};

TEST_F(FormationHandlers, CoolDownsThatEndUnaskedLeaveTheLockerToTheRequest)
{
    gameData().CreateMetaInfo(3) = {.metaId = 3, .coolEndTime = 500};
    gameData().CreateMetaInfo(4) = {.metaId = 4, .coolEndTime = 700};
    receive(msg::SpiritCoolDownsEnded{{3}});
    EXPECT_EQ(gameData().GetMetaInfo(3)->coolEndTime, 0);
    EXPECT_EQ(gameData().GetMetaInfo(4)->coolEndTime, 700);
    EXPECT_EQ(spiritRefreshes, 1);
    // The push answers no request, so the hold of the one under way stays.
    EXPECT_TRUE(locked());
}

} // namespace
} // namespace wuxia::test
