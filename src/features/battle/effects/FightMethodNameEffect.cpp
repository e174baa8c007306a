/*
 * Shows a formation's name in one of two ways, chosen by its number: a single picture that drops
 * in like a stamp, or separate signs that appear one after another. Play() picks the way and also
 * times the node's own removal, so its delays must fit the lengths of the animations that the two
 * helpers start.
 */
#include "features/battle/effects/FightMethodNameEffect.h"

#include "base/Check.h"
#include "engine/action/Actions.h"
#include "toolkit/Layout.h"
#include "toolkit/StockEffects.h"

namespace wuxia {
namespace {

constexpr int kFirstBannerMethod = 2;
constexpr std::array kBanners{
    "zhenFaName/zhandou_zhenfa_zhuxianjianzhen.png", "zhenFaName/zhandou_zhenfa_liangyiweichen.png",
    "zhenFaName/zhandou_zhenfa_zhoutianxingdou.png", "zhenFaName/zhandou_zhenfa_jiuquhuanghe.png",
    "zhenFaName/zhandou_zhenfa_dutianshensha.png"};

constexpr int kFirstSpelledMethod = 7;
constexpr std::pair<std::string_view, std::string_view> kSpellings[] = {
    {"zf_feng.png", "zf_shi.png"}, {"zf_long.png", "zf_men.png"}, {"zf_qi.png", "zf_ling.png"},
    {"zf_xuan.png", "zf_wu.png"},  {"zf_bai.png", "zf_hu.png"},   {"zf_qing.png", "zf_long.png"},
    {"zf_zhu.png", "zf_que.png"}};

struct Letter {
    float x;
    float startScale;
    float dipScale;
    float endScale;
};
constexpr std::array<Letter, 3> kLetters{{{-85, 1.7f, 0.8f, 1}, {0, 1.75f, 0.8f, 1}, {95, 1.7f, 1.25f, 1.5f}}};

} // namespace

void FightMethodNameEffect::Play(int methodId, float delay)
{
    if (methodId < kFirstSpelledMethod) {
        // Numbers 2 to 6 map to the five banners, so 4 takes kBanners[2]. A lower number shows
        // nothing, yet the node still removes itself.
        if (methodId >= kFirstBannerMethod)
            stampBanner(kBanners[methodId - kFirstBannerMethod]);
        // The banner fills exactly these 2 seconds: 0.72 waiting, 0.32 landing, 0.6 resting and
        // 0.36 leaving.
        return run(act::sequence(act::delay(2), act::removeSelf()));
    }

    std::vector<std::string_view> frames;
    // Numbers 7 to 13 are spelled out, so 9 gives index 2. Beyond them only the closing sign is
    // left, and it takes the first letter's place.
    if (const int index = methodId - kFirstSpelledMethod;
        check(index < std::ssize(kSpellings), "formation %d has no lettering", methodId))
        frames = {kSpellings[index].first, kSpellings[index].second};
    frames.emplace_back("zf_zhen.png");

    // Lets the fade on this node reach the letters and the line, which are its children.
    setCascadeOpacityEnabled(true);
    add(playOnceAfter(delay + 0.16f, "texiao/ui/line_01/line_01.ani"), {.at = {0, 25}});
    CharAni(frames, delay);
    run(act::sequence(act::delay(delay + 0.95f), act::fadeOut(0.25f), act::removeSelf()));
}

void FightMethodNameEffect::stampBanner(std::string_view picture)
{
    const Action lands = act::sequence(act::spawn(act::moveBy(0.12f, {0, -70}), act::scaleTo(0.12f, 0.91f)),
                                       act::scaleTo(0.08f, 1.06f), act::scaleTo(0.08f, 0.985f), act::scaleTo(0.04f, 1));
    // Gone with the first flattening; the second keeps it gone rather than fading it in full once more.
    const Action leaves = act::sequence(act::scaleTo(0.12f, 0.578f, 1),
                                        act::spawn(act::fadeOut(0.12f), act::scaleTo(0.12f, 1.21f, 0.21f)),
                                        act::spawn(act::fadeTo(0.12f, 0), act::scaleTo(0.12f, 1.314f, 0.067f)));
    add(sprite(picture), {.at = {0, 70}, .scale = 3, .visible = false})
        ->run(act::sequence(act::delay(0.72f), act::show(), lands, act::delay(0.6f), leaves));
}

void FightMethodNameEffect::CharAni(std::span<const std::string_view> frames, float delay)
{
    // Letters start 0.16 seconds apart, so the third settles about 0.49 seconds after the delay,
    // before the fade begins at 0.95. kLetters has three entries, which is the most that frames
    // may hold.
    for (std::size_t i = 0; i < frames.size(); ++i, delay += 0.16f) {
        const Letter& letter = kLetters[i];
        add(sprite(frames[i]), {.at = {letter.x, 0}, .scale = letter.startScale, .visible = false})
            ->run(act::sequence(act::delay(delay), act::show(), act::scaleTo(0.083f, letter.dipScale),
                                act::scaleTo(0.083f, letter.endScale)));
    }
}

} // namespace wuxia
