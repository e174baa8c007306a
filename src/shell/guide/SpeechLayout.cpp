#include "shell/guide/SpeechLayout.h"

#include "base/Strings.h"
#include "engine/graph/Node.h"
#include "engine/scene/Layer.h"
#include "toolkit/controls/ModalLayer.h"

#include <algorithm>
#include <limits>

namespace wuxia {
namespace {

constexpr int kShortestBrokenText = 12;
constexpr std::string_view kPunctuation[] = {"，", "。", "！", "？", "；", "：", "、", "…", ",", ".", "!", "?", ";"};

bool isPunctuation(std::string_view character)
{
    return std::ranges::count(kPunctuation, character) > 0;
}

/// One character of the text, with the run that it is in.
struct Character {
    std::string text;
    std::size_t run;
};

float overlap(const Rect& a, const Rect& b)
{
    const Rect shared = a.intersection(b);
    return shared.width * shared.height;
}

float overlapWithAll(const Rect& place, std::span<const Rect> others)
{
    float total = 0;
    for (const Rect& other : others)
        total += overlap(place, other);
    return total;
}

bool inside(const Rect& inner, const Rect& outer)
{
    return inner.x >= outer.x && inner.y >= outer.y && inner.maxX() <= outer.maxX() && inner.maxY() <= outer.maxY();
}

Rect unite(const Rect& a, const Rect& b)
{
    if (a.empty())
        return b;
    if (b.empty())
        return a;
    const Point low{std::min(a.x, b.x), std::min(a.y, b.y)};
    const Point high{std::max(a.maxX(), b.maxX()), std::max(a.maxY(), b.maxY())};
    return {low, Size{high.x - low.x, high.y - low.y}};
}

std::vector<WeakRef<Node>>& keptNodes()
{
    static std::vector<WeakRef<Node>> nodes;
    return nodes;
}

} // namespace

std::vector<SegmentAndColor> breakSpeech(std::vector<SegmentAndColor> runs, Color plain)
{
    std::vector<Character> characters;
    for (std::size_t run = 0; run < runs.size(); ++run)
        for (std::string& character : utilString::Utf8StringSplit(runs[run].text)) {
            if (character == "\n")
                return runs;
            characters.push_back({std::move(character), run});
        }
    const int count = static_cast<int>(characters.size());
    if (count < kShortestBrokenText)
        return runs;

    // A break at `at` starts the second line with that character. A mark or the middle must stand in the middle half
    // of the text; a break between runs may stand anywhere, rather than one inside a name.
    const int middle = count / 2;
    const auto nearest = [&](auto&& allowed, int from, int to) {
        std::optional<int> best;
        for (int at = from; at <= to; ++at)
            if (allowed(at) && (!best || std::abs(at - middle) < std::abs(*best - middle)))
                best = at;
        return best;
    };
    const auto outsideColouredRun = [&](int at) {
        const std::size_t run = characters[at].run;
        return characters[at - 1].run != run || runs[run].color == plain;
    };
    const auto notBeforePunctuation = [&](int at) { return !isPunctuation(characters[at].text); };
    const auto afterMark = [&](int at) { return isPunctuation(characters[at - 1].text) && notBeforePunctuation(at); };
    const auto betweenRuns = [&](int at) {
        return characters[at - 1].run != characters[at].run && notBeforePunctuation(at);
    };
    const auto inPlainText = [&](int at) { return outsideColouredRun(at) && notBeforePunctuation(at); };
    const int first = count / 4, last = count - count / 4;
    std::optional<int> cut = nearest(afterMark, first, last);
    if (!cut)
        cut = nearest(betweenRuns, first, last);
    if (!cut)
        cut = nearest(inPlainText, first, last);
    if (!cut)
        cut = nearest(betweenRuns, 1, count - 1);
    if (!cut)
        return runs;

    // The break goes into the run of the character before it, as the end of that run's text.
    const std::size_t run = characters[*cut - 1].run;
    std::size_t bytes = 0;
    for (int index = 0; index < *cut; ++index)
        if (characters[index].run == run)
            bytes += characters[index].text.size();
    runs[run].text.insert(bytes, "\n");
    return runs;
}

std::size_t chooseSpeechPlace(std::span<const SpeechPlace> places, std::span<const Rect> aims,
                              std::span<const Rect> keptInView, Rect screen)
{
    std::size_t best = 0;
    std::pair<float, float> least{std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
    for (std::size_t index = 0; index < places.size(); ++index) {
        const SpeechPlace& place = places[index];
        if (!std::ranges::all_of(place, [&](const Rect& part) { return inside(part, screen); }))
            continue;
        std::pair covered{0.f, 0.f};
        for (const Rect& part : place) {
            covered.first += overlapWithAll(part, aims);
            covered.second += overlapWithAll(part, keptInView);
        }
        if (covered == std::pair{0.f, 0.f})
            return index;
        if (covered < least) {
            least = covered;
            best = index;
        }
    }
    return best;
}

void keepClearOfGuideWords(Node* node)
{
    auto& nodes = keptNodes();
    std::erase_if(nodes, [node](const WeakRef<Node>& kept) { return !kept || kept.get() == node; });
    if (node)
        nodes.emplace_back(node);
}

std::vector<Rect> guideWordsKeptInView(const Node* scope)
{
    const auto inScope = [scope](const Node* node) {
        for (; scope && node; node = node->getParent())
            if (node == scope)
                return true;
        return !scope;
    };
    std::vector<Rect> shown;
    for (const WeakRef<Node>& kept : keptNodes())
        if (kept && kept->isShown() && inScope(kept.get()))
            if (const Rect bounds = drawnBounds(*kept); !bounds.empty())
                shown.push_back(bounds);
    return shown;
}

const Node* guideWordsScope(const Node* pointedAt)
{
    for (const Node* node = pointedAt; node; node = node->getParent())
        if (dynamic_cast<const ModalLayer*>(node))
            return node;
    return nullptr;
}

Rect drawnBounds(const Node& node)
{
    if (!node.isVisible())
        return {};
    Rect bounds = dynamic_cast<const Layer*>(&node) ? Rect{} : node.getWorldBounds();
    for (const Ref<Node>& child : node.getChildren())
        bounds = unite(bounds, drawnBounds(*child));
    return bounds;
}

} // namespace wuxia
