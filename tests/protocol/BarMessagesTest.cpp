/*
 * Pins the body bytes of the replies about stamina and the online reward. Each record goes to
 * isOnWire with the hex text it has to match, where bars and spaces merely set fields apart.
 */
#include "protocol/messages/City.h"
#include "protocol/messages/Rewards.h"
#include "tests/support/Wire.h"

namespace wuxia::test {
namespace {

TEST(BarMessages, StaminaRepliesCarryTheirAmountsOnlyOnSuccess)
{
    // The result comes first as a little-endian 16-bit number: success is 1000, 0x03e8, hence
    // e803. Then 130 is 0x82 in four bytes and 450 is 0x1c2 in eight.
    EXPECT_TRUE(isOnWire(msg::BuyStaminaReply{.stamina = 130, .ingots = 450, .purchasesToday = 2},
                         "e803 | 82000000 | c201000000000000 | 02000000"));
    EXPECT_TRUE(isOnWire(msg::BuyStaminaReply{.result = msg::kIngotsShort}, "3804"));
    EXPECT_TRUE(isOnWire(msg::BuyStaminaReply{.result = msg::kPurchasesUsedUp}, "3904"));
    EXPECT_TRUE(isOnWire(msg::TakeStaminaGiftReply{.stamina = 90}, "e803 | 5a000000"));
}

TEST(BarMessages, TheOnlineRewardCarriesItsStateAlsoWhenAskedForTooEarly)
{
    msg::TakeOnlineRewardReply reply{
        .state = {2, 30}, .copper = 3, .ingots = 4, .lumber = 5, .stone = 6, .items = {{7, 8, 9, 10}}};
    const std::string state = "02000000 1e000000 | 0300000000000000 0400000000000000 0500000000000000 0600000000000000"
                              "| 01 07000000 08000000 0900 0a00";
    EXPECT_TRUE(isOnWire(reply, "e803" + state));
    // This refusal, 0x0fa2, still carries the state, whereas 1502, 0x05de, is sent as the bare
    // result.
    reply.result = msg::TakeOnlineRewardReply::kTooEarly;
    EXPECT_TRUE(isOnWire(reply, "a20f" + state));
    reply.result = 1502;
    EXPECT_TRUE(isOnWire(reply, "de05"));
}

} // namespace
} // namespace wuxia::test
