/*
 * Decides where the guide's words may stand, by comparing candidate places with rectangles they
 * should not cover. Screens register nodes through keepClearOfGuideWords in one list shared by the
 * whole program; guideWordsKeptInView turns those now shown into world bounds, and
 * chooseSpeechPlace weighs each place against them and the step's aims.
 */
#include "shell/guide/SpeechLayout.h"

#include "engine/graph/Node.h"
#include "engine/scene/Layer.h"
#include "toolkit/controls/ModalLayer.h"

#include <algorithm>
#include <limits>

namespace wuxia {
namespace {

float overlap(const Rect& a, const Rect& b)
{
    const Rect shared = a.intersection(b);
    return shared.width * shared.height;
}

// Areas are summed for each rectangle, so a spot covered by two of them counts twice.
float overlapWithAll(const Rect& place, std::span<const Rect> others)
{
    float total = 0;
    for (const Rect& other : others)
        total += overlap(place, other);
    return total;
}

bool inside(const Rect& inner, const Rect& outer)
{
    // Shared edges count as inside.
    return inner.x >= outer.x && inner.y >= outer.y && inner.maxX() <= outer.maxX() && inner.maxY() <= outer.maxY();
}

Rect unite(const Rect& a, const Rect& b)
{
    // An empty rectangle must not take part: its corner at (0, 0) would stretch the result to the
    // origin.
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
        // Pairs compare their first members first, so covering (0, 500) beats (1, 0): any overlap
        // with an aim outweighs all the rest. The strict comparison keeps the earlier, preferred
        // place on a tie.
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
    // Drops dead entries and the node itself, so registering twice leaves one entry and a null
    // node only tidies the list.
    std::erase_if(nodes, [node](const WeakRef<Node>& kept) { return !kept || kept.get() == node; });
    if (node)
        nodes.emplace_back(node);
}

std::vector<Rect> guideWordsKeptInView(const Node* scope)
{
    const auto inScope = [scope](const Node* node) {
        // Without a scope the loop is skipped and every node passes; otherwise the scope itself
        // counts as lying in it.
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
    // The search starts at the node itself and stops at the nearest modal window, so of nested
    // ones the innermost wins.
    for (const Node* node = pointedAt; node; node = node->getParent())
        if (dynamic_cast<const ModalLayer*>(node))
            return node;
    return nullptr;
}

Rect drawnBounds(const Node& node)
{
    // A hidden node cuts off its whole subtree; its ancestors' visibility is not looked at.
    if (!node.isVisible())
        return {};
    Rect bounds = dynamic_cast<const Layer*>(&node) ? Rect{} : node.getWorldBounds();
    for (const Ref<Node>& child : node.getChildren())
        bounds = unite(bounds, drawnBounds(*child));
    return bounds;
}

} // namespace wuxia
