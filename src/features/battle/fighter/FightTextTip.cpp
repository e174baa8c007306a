/*
 * Shows numbers and words over a fighter one after another. AddTip sorts them into m_queue by
 * delay, update lets the delays run out and hands the front tip to show, show builds its body from
 * pictures and digits, and SetAction adds the body and animates it until it removes itself. After
 * each tip m_gap holds back the next, while m_rising and m_sideways remember which height was used
 * last, so that tips following closely stop at different heights.
 */
#include "features/battle/fighter/FightTextTip.h"

#include "base/Check.h"
#include "engine/action/Actions.h"
#include "fight/sides/FightBufManager.h"
#include "fight/timeline/FightUiDescribed.h"
#include "toolkit/Layout.h"
#include "toolkit/MusicPlayer.h"
#include "toolkit/utilUi.h"

namespace wuxia {
namespace {

constexpr float kGapSeconds = 0.2f;

constexpr int kCritSound = 5044;
constexpr int kGainSound = 5046;
constexpr int kPoisonSound = 5048;
constexpr int kBurnSound = 5049;

/// The numbers of a kind's pictures "word_zd_NN.png".
struct Word {
    BufKind kind;
    int rising;
    int falling;
};

constexpr BufKind kDodged{kDodgeNumber};
constexpr BufKind kDamage{kDamageNumber};

constexpr Word kWords[] = {
    {BufKind::PhyAttack, 11, 1},  {BufKind::UniAttack, 13, 3}, {BufKind::PhyDF, 12, 2},   {BufKind::UniDF, 14, 4},
    {BufKind::Hit, 15, 5},        {BufKind::Dodge, 17, 7},     {BufKind::Crit, 16, 6},    {BufKind::Tenacity, 18, 8},
    {BufKind::FullBlood, 20, 10}, {BufKind::Anger, 19, 9},     {BufKind::Poison, 21, 21}, {BufKind::Burn, 23, 23},
    {BufKind::Stun, 22, 22},      {kDodged, 25, 25},           {kDamage, 24, 24},
};

Node* CreateChar(BufKind kind, bool rising)
{
    // Kinds with the same number twice look alike whether rising or falling. A kind missing from
    // the table is reported and gets an empty sprite.
    const Word* word = std::ranges::find(kWords, kind, &Word::kind);
    if (!check(word != std::end(kWords), "type invalide"))
        return sprite();
    return sprite(Strprintf("word_zd_%02d.png", rising ? word->rising : word->falling));
}

Node* CreateArrows(bool rising)
{
    return sprite(rising ? "word_zd_26.png" : "word_zd_27.png");
}

Node* CreateNumBig(int value)
{
    check(value < 0, "value invalide");
    return digitLabel(std::to_string(std::abs(value)), "font/word_shuzi_01.png", {24, 35});
}

Node* CreateNumSmall(int value, bool withSign, bool restrains = false)
{
    // Zero counts as no gain: it gets the font of losses, no plus and no sound. With a sign, 12
    // becomes "+12" and -12 stays "-12"; without one both read "12".
    const bool gain = value >= 1;
    const std::string digits = withSign ? (gain ? "+" : "") + std::to_string(value) : std::to_string(std::abs(value));
    Node* number = gain ? digitLabel(digits, "font/word_zd_29.png", {19, 24}, '+')
                        : digitLabel(digits, "font/word_zd_28.png", {18, 24}, '+');
    if (gain)
        playSound(kGainSound);
    if (restrains)
        number->add(sprite("zhandou_kezhi_01.png"), {.at = {0, number->getHeight() / 2}, .anchor = kRight});
    return number;
}

/// What a tip shows, with its middle on the origin; empty for a kind that has no look.
Node* tipBody(std::initializer_list<Node*> parts = {})
{
    Node* body = group();
    if (parts.size() == 2) {
        // Whole points, as the art is laid out.
        Node* left = parts.begin()[0];
        Node* right = parts.begin()[1];
        const int a = static_cast<int>(left->getWidth());
        const int b = static_cast<int>(right->getWidth());
        // The pair meets at one point, chosen so that its whole width is centred on 0. With widths
        // 60 and 40 both sit at x 10, the left reaching from -50 to 10 and the right from 10 to
        // 50.
        body->add(left, {.at = {a - (a + b) / 2, 0}, .anchor = kRight});
        body->add(right, {.at = {(a + b) / 2 - b, 0}, .anchor = kLeft});
    } else {
        for (Node* part : parts)
            body->add(part, {.anchor = kCenter});
    }
    // SetAction fades only the body, so its opacity has to pass down to the parts.
    utilUi::setAllCascadeOpacityEnabled(body);
    return body;
}

bool isAttribute(BufKind kind)
{
    return kind >= BufKind::PhyAttack && kind <= BufKind::Tenacity;
}

bool isCountedBuff(BufKind kind)
{
    return kind == BufKind::FullBlood || kind == BufKind::Anger || kind == BufKind::Poison || kind == BufKind::Burn;
}

void countDown(float& seconds, float dt)
{
    seconds = std::max(0.f, seconds - dt);
}

} // namespace

void FightTextTip::AddTip(const FightTextTipItem& tip)
{
    check(tip.kind != 0, "tip of no kind");
    // Queued delays are what is left of them, and the new one is compared with that. upper_bound
    // puts it behind its equals.
    if (BufKind{tip.kind} != BufKind::Stun)
        m_queue.insert(std::ranges::upper_bound(m_queue, tip.delay, {}, &FightTextTipItem::delay), tip);
}

void FightTextTip::update(float dt)
{
    // Delays stand still during the gap. A tip of delay 0.5 queued with one of delay 0 thus
    // appears after about 0.7 seconds, not 0.5.
    if (m_gap > 0) {
        countDown(m_gap, dt);
    } else {
        for (FightTextTipItem& tip : m_queue)
            countDown(tip.delay, dt);
        // countDown stops at exactly 0, so the comparison with 0 works, and equal steps keep the
        // queue sorted.
        if (!m_queue.empty() && m_queue.front().delay == 0) {
            show(m_queue.front());
            m_queue.pop_front();
            m_gap = kGapSeconds;
        }
    }
    countDown(m_rising.busyFor, dt);
    countDown(m_sideways.busyFor, dt);
}

void FightTextTip::show(const FightTextTipItem& tip)
{
    const BufKind kind{tip.kind};
    if (kind == kDamage && tip.flag) {
        playSound(kCritSound);
        SetAction(tipBody({CreateChar(kind, true), CreateNumBig(tip.value)}), Style::Burst);
    } else if (kind == kDamage) {
        SetAction(tipBody({CreateNumSmall(tip.value, false, tip.restrains)}), Style::Rise);
    } else if (kind == kDodged) {
        SetAction(tipBody({CreateChar(kind, true)}), Style::Slide);
    } else if (kind == BufKind::Blood) {
        SetAction(tipBody({CreateNumSmall(tip.value, true)}), Style::Rise);
    } else if (isAttribute(kind)) {
        SetAction(tipBody({CreateArrows(tip.flag), CreateChar(kind, tip.flag)}), Style::Rise);
    } else if (isCountedBuff(kind)) {
        if (kind == BufKind::Poison || kind == BufKind::Burn)
            playSound(kind == BufKind::Poison ? kPoisonSound : kBurnSound);
        SetAction(tipBody({CreateChar(kind, tip.value >= 1), CreateNumSmall(tip.value, true)}), Style::Rise);
    } else {
        failCheck("type invalide");
        SetAction(tipBody(), Style::Rise);
    }
}

float FightTextTip::Lanes::next(std::initializer_list<float> heights, float seconds)
{
    // While busy the index moves on, otherwise it returns to 0. Rising tips 0.3 seconds apart stop
    // at 50, 24, 76 and 50 again; one that comes 0.8 seconds or more after the last stops at 50.
    index = busyFor > 0 ? (index + 1) % heights.size() : 0;
    busyFor = seconds;
    return heights.begin()[index];
}

void FightTextTip::SetAction(Node* tip, Style style)
{
    Action comes;
    float drift = 0;
    switch (style) {
    case Style::Rise:
        add(tip);
        comes = act::moveBy(0.3f, {0, m_rising.next({50, 24, 76}, 0.8f)});
        drift = 10;
        break;
    case Style::Slide:
        // Slides and bursts share one set of lanes, so a dodge shown within 0.3 seconds of a
        // critical blow stops at the other height.
        add(tip, {.at = {100, m_sideways.next({37, 80}, 0.8f)}, .z = 1});
        comes = act::moveBy(0.3f, {-100, 0});
        break;
    case Style::Burst:
        add(tip, {.at = {0, m_sideways.next({37, 80}, 0.3f)}, .z = 1, .scale = 0});
        comes = act::scaleTo(0.3f, 1);
        drift = 20;
        break;
    }
    tip->setOpacity(0);
    // A tip lives 1.5 seconds: 0.3 to come, 0.8 to stand and 0.4 to drift and fade.
    tip->run(act::sequence(act::spawn(comes, act::fadeIn(0.3f)), act::delay(0.8f),
                           act::spawn(act::moveBy(0.4f, {0, drift}), act::fadeOut(0.4f)), act::removeSelf()));
}

} // namespace wuxia
