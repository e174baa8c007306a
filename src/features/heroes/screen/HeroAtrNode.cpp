/*
 * Builds one short-lived node per non-zero gain, centred on the given point, which animates and
 * then removes itself, so the caller has nothing to clean up.
 */
#include "features/heroes/screen/HeroAtrNode.h"

#include "base/Check.h"
#include "base/Strings.h"
#include "toolkit/Layout.h"

#include <array>
#include <climits>

namespace wuxia {

using namespace act;

std::string_view HeroAtrNode::getHeroAtrFile(HeroAtrType kind)
{
    // Indexed by the enum's value, so the order must match HeroAtrType; the file numbers don't
    // follow it: Dodge (6) takes word_zd_17.png, Crit (7) word_zd_16.png.
    static constexpr std::array<std::string_view, 12> kWords{
        "word_zd_54.png", "word_zd_11.png", "word_zd_12.png", "word_zd_13.png", "word_zd_14.png", "word_zd_15.png",
        "word_zd_17.png", "word_zd_16.png", "word_zd_18.png", "word_zd_51.png", "word_zd_55.png", "word_zd_56.png"};
    const auto index = static_cast<std::size_t>(kind);
    if (!check(index < kWords.size(), "getHeroAtrFile failed"))
        return {};
    return kWords[index];
}

void HeroAtrNode::runHeroAtr(Point at, Node* parent, const std::vector<HeroAtrInfo>& words)
{
    if (words.empty() || !parent)
        return;
    loadAtlas("world_atr.plist");
    // Counts only the words shown, so a skipped zero leaves no gap: values 5, 0, 3 start at 0 s
    // and 0.2 s.
    int shown = 0;
    for (const HeroAtrInfo& word : words) {
        if (word.value == 0)
            continue;
        Node* line = parent->add(group(), {.z = INT_MAX});
        Node* picture = line->add(sprite(getHeroAtrFile(word.kind)), {.anchor = kBottomLeft});
        const int pictureWidth = static_cast<int>(picture->getWidth());
        const std::string number = Strprintf(word.value >= 0 ? "+%d" : "%d", word.value);
        Node* digits = line->add(digitLabel(number, "font/word_zd_29.png", {19, 24}, '+'),
                                 {.at = {static_cast<float>(pictureWidth), 0}, .anchor = kBottomLeft});
        // Centring has to wait until both parts exist, since the digits' width varies with the
        // number.
        const int width = static_cast<int>(static_cast<float>(pictureWidth) + digits->getWidth());
        line->setPosition(at.x - static_cast<float>(width / 2), at.y);
        // Hidden until its delay ends; otherwise waiting words would overlap at the same starting
        // point.
        line->setVisible(false);
        line->run(sequence(delay(0.2f * static_cast<float>(shown)), show(), moveBy(1, {0, 200}), removeSelf()));
        ++shown;
    }
}

} // namespace wuxia
