/*
 * Puts the top furniture on a building window: name plate with level, resource strip with clock,
 * and close button. Positions count from the top-left corner of the design frame. One table,
 * kAmounts, drives both the building of the strip and its later refreshes, matched by index. The
 * labels start blank, so a caller adds the strip first and then calls showAmounts() and
 * showClock() to fill them.
 */
#include "features/city/build/BuildingWindowParts.h"

#include "base/Strings.h"
#include "data/GameData.h"
#include "data/ResourceData.h"
#include "data/UserInfo.h"
#include "toolkit/Layout.h"
#include "toolkit/text/CNumberTools.h"

namespace wuxia {
namespace {

struct Amount {
    std::int64_t UserInfo::*value;
    std::string_view icon;
    Point iconPlace;
    float labelX;
};

// The order ties each row to a slot of ResourceStrip::amounts. That array holds four labels and is
// written without a bounds check, so a fifth row needs a larger array as well.
constexpr std::array kAmounts{
    Amount{&UserInfo::stone, "ico_shi_003.png", {257, 28}, 287},
    Amount{&UserInfo::lumber, "ico_mu_003.png", {374, 28}, 414},
    Amount{&UserInfo::copper, "ico_tongbi_003.png", {495, 29}, 530},
    Amount{&UserInfo::ingots, "ico_yuanbao_003.png", {616, 31}, 657},
};

} // namespace

CNumberTools* addBuildingTitle(Node* window, int buildingId, int level)
{
    window->add(sprite("t_zhubiaoti_001.png"), {.at = fromTopLeft(9, 10), .anchor = kTopLeft});
    window->add(sprite(ResourceData::GetBuildLabel(buildingId)), {.at = fromTopLeft(75, 34)});
    // At level 0 the name plate stands alone, and a caller that keeps the digits must expect null.
    if (level <= 0)
        return nullptr;
    window->add(sprite("t_jianzhudengji_001.png"), {.at = fromTopLeft(137, 10), .anchor = kTopLeft});
    window->add(sprite("t_LV_001.png"), {.at = fromTopLeft(162, 24), .anchor = kTopLeft});
    return window->add(create<CNumberTools>(level, "t_shuzi_001.png"), {.at = fromTopLeft(189, 33), .anchor = kLeft});
}

ResourceStrip addResourceStrip(Node* window)
{
    ResourceStrip strip;
    window->add(nineSlice("t_ziyuanxinxidi_001.png", {589, 43}), {.at = fromTopLeft(243, 20), .anchor = kTopLeft});
    for (std::size_t i = 0; const Amount& amount : kAmounts) {
        window->add(sprite(amount.icon),
                    {.at = fromTopLeft(amount.iconPlace.x, amount.iconPlace.y), .anchor = kTopLeft, .z = 1});
        strip.amounts[i++] =
            window->add(label("", 18, kPlainText), {.at = fromTopLeft(amount.labelX, 41), .anchor = kLeft, .z = 1});
    }
    strip.clock = window->add(label("", 18, kPlainText), {.at = fromTopLeft(785, 40)});
    return strip;
}

void ResourceStrip::showAmounts() const
{
    // Reads the fields through their member pointers at the moment of the call. Later changes of
    // the player's stock show only after another call.
    for (std::size_t i = 0; const Amount& amount : kAmounts)
        amounts[i++]->setText(utilString::resourcenumTostring(user().*amount.value));
}

void ResourceStrip::showClock() const
{
    clock->setText(utilString::ServertimeTostring(gameData().GetServerTime()));
}

MenuItem* addCloseButton(Menu* buttons, MenuItem::Callback callback)
{
    return buttons->add(button("t_guanbi_001.png", std::move(callback)),
                        {.at = fromTopLeft(952, 8), .anchor = kTopRight});
}

} // namespace wuxia
