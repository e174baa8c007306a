/*
 * Draws what several equipment screens share: a level line, a two-column grid of attributes, and a
 * result animation with its word. Nothing is kept between calls; the grid and the result hang
 * their nodes on the parent they are given. playResult returns at once, and the rest of it runs as
 * an action on the word.
 */
#include "features/items/equipment/EquipmentParts.h"

#include "base/Strings.h"
#include "data/ResourceData.h"
#include "toolkit/Layout.h"
#include "toolkit/StockEffects.h"

#include <array>

namespace wuxia::equipParts {

using namespace act;

std::string levelLine(int level, bool spaced)
{
    const std::string title = ResourceData::GetEquipTitleByLv(level);
    return spaced ? Strprintf("%s %d%s", title, level, text("ji")) : Strprintf("%s%d%s", title, level, text("ji"));
}

void addAttributeGrid(Node* parent, const EquipAttributeData& atLevel, const EquipAttributeData& rates, Point first,
                      float columnGap)
{
    struct Line {
        std::string_view key;
        std::string value;
    };
    const auto plus = [](int value) { return value != 0 ? Strprintf("+%d", value) : std::string(); };
    // Rates are held in hundredths of a percent, and %g drops trailing zeros: 1250 reads +12.5%
    // and 1200 reads +12%. A zero gives an empty string, which the loop below leaves out.
    const auto percent = [](int value) {
        return value != 0 ? Strprintf("+%g%s", static_cast<double>(static_cast<float>(value) / 100), "%")
                          : std::string();
    };
    const std::array<Line, 10> lines{{
        {"qixue", plus(atLevel.blood)},
        {"wugong", plus(atLevel.phyAttack)},
        {"wufang", plus(atLevel.phyDF)},
        {"juegong", plus(atLevel.uniAttack)},
        {"juefang", plus(atLevel.uniDF)},
        {"qixue", percent(rates.blood)},
        {"wugong", percent(rates.phyAttack)},
        {"juegong", percent(rates.uniAttack)},
        {"wufang", percent(rates.phyDF)},
        {"juefang", percent(rates.uniDF)},
    }};
    int shown = 0;
    for (const Line& line : lines) {
        if (line.value.empty())
            continue;
        // The position counts drawn lines, not entries, so zeros leave no gaps: if only the third
        // entry is 0, the fourth stands at first.x, 35 lower.
        const Point at{first.x + columnGap * static_cast<float>(shown % 2),
                       first.y - 35.f * static_cast<float>(shown / 2)};
        parent->add(label(text(line.key) + ":", 18, kGoldText), {.at = at, .anchor = kRight});
        parent->add(label(line.value, 18), {.at = at, .anchor = kLeft});
        ++shown;
    }
}

void playResult(Node* parent, Point at, std::string_view animation, const Picture& word, std::function<void()> then)
{
    parent->add(playOnce(animation), {.at = at, .z = 5});
    Node* shown = parent->add(sprite(word), {.at = at, .z = 6, .visible = false});
    shown->run(sequence(delay(0.4f), act::show(), scaleTo(0.08f, 1.2f), scaleTo(0.08f, 1.0f), delay(0.4f),
                        fadeOut(0.25f), call(shown, [shown, then = std::move(then)] {
                            // Calling an empty std::function would throw, and `then` is empty by
                            // default.
                            if (then)
                                then();
                            shown->removeFromParent();
                        })));
}

} // namespace wuxia::equipParts
