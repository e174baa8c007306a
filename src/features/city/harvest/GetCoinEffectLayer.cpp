/*
 * Plays the reward effect for a list of gains and then removes itself. The constructor stops the
 * top bar's own updates, and for each gain either shows a message or sends off icons and schedules
 * a number roll. After kLifeSeconds finish switches the updates on again, so the layer has to stay
 * in the scene until then. The top bar is looked up anew at each step, as it may be absent.
 */
#include "features/city/harvest/GetCoinEffectLayer.h"

#include "base/Format.h"
#include "data/goods/Currency.h"
#include "features/mainui/CGameUi.h"
#include "shell/loading/SceneBase.h"
#include "shell/system/Prompts.h"
#include "toolkit/Layout.h"
#include "toolkit/MusicPlayer.h"
#include "toolkit/StockEffects.h"
#include "widgets/CGameTopInfo.h"

namespace wuxia {
namespace {

// The icons set out at 0, 0.15 and 0.3 seconds and land about 0.5 seconds later each, so the roll
// lasts 2 * 0.15 + 0.5 = 0.8 seconds.
constexpr int kIcons = 3;
constexpr float kIconGap = 0.15f;
constexpr float kFlightSeconds = 0.5f;
/// From the first icon's arrival to the last one's, and a flight more.
constexpr float kRollSeconds = (kIcons - 1) * kIconGap + kFlightSeconds;
constexpr float kLifeSeconds = 1;

constexpr std::string_view kBursts[] = {"texiao/ui/lingqujiangli_1_tx/lingqujiangli_1_tx.ani",
                                        "texiao/ui/lingqujiangli_2_tx/lingqujiangli_2_tx.ani"};

CGameTopInfo* topBar()
{
    const CGameUi* ui = CGameUi::getSingletonPtr();
    return ui ? ui->getGameTopInfo() : nullptr;
}

std::optional<EM_GAMETOPINFO> slotOf(PureNumType kind)
{
    switch (kind) {
    case PureNumType::Ingots: return EM_GAMETOPINFO::Ingots;
    case PureNumType::Copper: return EM_GAMETOPINFO::Copper;
    case PureNumType::Stamina: return EM_GAMETOPINFO::Stamina;
    default: return std::nullopt;
    }
}

bool isToldInWords(PureNumType kind)
{
    // This is a range test, so it depends on the order of the enumerators in PureNumType.
    return kind >= PureNumType::Stamina && kind <= PureNumType::StoneFragments;
}

void flyIcons(const GetCoinEffectParam& gain)
{
    Node* panels = CGamePanel::getSingletonPtr();
    const Point target = getAwardIconTerminalPos(gain.kind, visibleSize());
    for (int index = 0; panels && index < kIcons; ++index) {
        // The callback copies the target and index, because it runs long after this loop has
        // ended.
        const auto burst = [target, index] {
            if (Node* bar = topBar())
                bar->add(playOnce(kBursts[index % 2]), {.at = target - Point{0, 50}});
        };
        // The icons belong to the game panel, not to this layer, because they outlive it: the last
        // one fades until about 1.8 seconds, while the layer goes after 1.
        Node* icon = panels->add(sprite(smallIconWithPureNumType(gain.kind)), {.at = gain.start, .z = kTopmostZ});
        // Keeps an icon unseen while it waits for its turn.
        icon->setOpacity(0);
        icon->run(act::sequence(act::delay(kIconGap * static_cast<float>(index)), act::fadeIn(0.01f),
                                act::moveTo(kFlightSeconds, target), act::call(burst), act::fadeOut(1),
                                act::removeSelf()));
    }
}

} // namespace

GetCoinEffectLayer::GetCoinEffectLayer(std::vector<GetCoinEffectParam> gains) : m_gains(std::move(gains))
{
    if (CGameTopInfo* bar = topBar())
        bar->SetUpdateTopInfo(false);
    playSound(sound::kRewardFlight);
    for (const GetCoinEffectParam& gain : m_gains) {
        if (isToldInWords(gain.kind)) {
            showText(Strprintf("%s+%d", nameWithPureNumType(gain.kind), gain.amount));
        } else {
            flyIcons(gain);
            rollLater(gain.kind);
        }
    }
    run(act::after(kLifeSeconds, [this] { finish(); }));
}

void GetCoinEffectLayer::rollLater(PureNumType kind)
{
    // The amount is read late, since the caller stores it only after it has started this effect.
    run(act::after(kFlightSeconds, [kind] {
        // Kinds without a slot in the top bar roll nothing.
        if (const auto slot = slotOf(kind); slot && topBar())
            topBar()->RollTopInfoNumber(*slot, getPureNumTypeCount(kind), kRollSeconds);
    }));
}

void GetCoinEffectLayer::finish()
{
    if (CGameTopInfo* bar = topBar()) {
        bar->SetUpdateTopInfo(true);
        // Stamina also has a slot, so its amount fades out at the bar although it was announced in
        // words and never rolled.
        for (const GetCoinEffectParam& gain : m_gains)
            if (const auto slot = slotOf(gain.kind))
                bar->FadeOutNumber(*slot, gain.amount);
    }
    // Comes last, since the loop above still reads m_gains and removal may destroy the layer.
    removeFromParent();
}

} // namespace wuxia
