/*
 * Keeps two hidden groups, each an icon with digits, and replays them on request. showAddResEffect
 * takes the number from CollectResManager's last reading, so that reading must come first, as it
 * does in the manager's tick.
 */
#include "features/city/harvest/CollectResShow.h"

#include "base/Format.h"
#include "data/GameData.h"
#include "features/city/harvest/CollectResManager.h"
#include "toolkit/Layout.h"

namespace wuxia {

namespace {

DigitLabel* gainDigits(std::string_view text)
{
    return digitLabel(text, "font/word_zd_29.png", {19, 24}, '+');
}

} // namespace

DigitLabel* gainLabel(int amount)
{
    // The sign is always printed: 25 gives "+25" and -25 gives "-25".
    return gainDigits(Strprintf("%+d", amount));
}

CollectResShow::CollectResShow()
{
    loadAtlas("commonResource.plist");
    m_lumber = addGain("ico_mu_003.png");
    m_stone = addGain("ico_shi_003.png");
}

CollectResShow::Gain CollectResShow::addGain(std::string_view icon)
{
    Node* node = add(group(), {.visible = false});
    // Lets the fade on the group reach its icon and digits.
    node->setCascadeOpacityEnabled(true);
    node->add(sprite(icon), {.anchor = kBottomLeft});
    return {node, node->add(gainDigits("0"), {.at = {34, 0}})};
}

void CollectResShow::showAddResEffect(int kind)
{
    const BuildInfo* storage = gameData().GetBuildInfo(building::kStorage);
    const bool isStone = kind == ResourceInfo::kStone;
    if (!storage || (!isStone && kind != ResourceInfo::kLumber))
        return;
    const auto& [node, number] = isStone ? m_stone : m_lumber;
    number->setText(Strprintf("+%d", CollectResManager::instance()->harvestOf(kind).gainOfTenSeconds()));
    // Each run leaves the group 30 higher, so it must be put back before the next.
    node->setPosition(storage->GetPos() + Point{-30, 20});
    // Wood rises from 0 to 1 second, stone from 1.5 to 2.5, so the two never overlap at the same
    // spot.
    node->run(act::sequence(act::delay(isStone ? 1.5f : 0), act::show(),
                            act::spawn(act::moveBy(1, {0, 30}), act::fadeOut(1)), act::hide()));
}

} // namespace wuxia
