/*
 * Shows the role pictures in an arc and reports which one is picked. Each row of kSlots becomes a
 * scene, a frame and a shade whose physics outline is the touch area. A touch goes through
 * selectAt() to the first figure hit, and onSelectedRole() then uncovers that figure, covers the
 * rest and calls the callback.
 */
#include "features/login/role/RoleView3.h"

#include "engine/physics/Box2dDebugDrawNode.h"
#include "engine/physics/PhysicsShapeCache.h"
#include "toolkit/Layout.h"

namespace wuxia {
namespace {

// onPage counts right and down from the page's top left corner. The last slot mirrors the first
// one's frame and shade but names an outline of its own.
struct Slot {
    std::string_view frame;
    std::string_view scene;
    std::string_view shade;
    std::string_view outline;
    Point onPage;
    float rotation = 0;
    bool mirrored = false;
};

// clang-format off
constexpr std::array<Slot, RoleView3::kFigures> kSlots{{
    {"js_zhuangshikuang_001.png", "js_changjing_007.png", "js_zhezhao_001.png", "selectRole1", {171.21f, 314.21f}, -33.9f},
    {"js_zhuangshikuang_002.png", "js_changjing_006.png", "js_zhezhao_002.png", "selectRole2", {295.2f, 255.11f}, -20.3f},
    {"js_zhuangshikuang_002.png", "js_changjing_005.png", "js_zhezhao_002.png", "selectRole2", {418.39f, 227.55f}, -6.8f},
    {"js_zhuangshikuang_002.png", "js_changjing_004.png", "js_zhezhao_002.png", "selectRole2", {545.64f, 228.52f}, 6.4f},
    {"js_zhuangshikuang_002.png", "js_changjing_003.png", "js_zhezhao_002.png", "selectRole2", {669.88f, 258.07f}, 19.5f},
    {"js_zhuangshikuang_001.png", "js_changjing_002.png", "js_zhezhao_001.png", "selectRole3", {788, 315.81f}, 34.2f, true},
}};
// clang-format on

RoleObject* addFigure(Node& view, const Slot& slot, PhysicsWorld* world)
{
    const Point position = onRolePage(slot.onPage.x, slot.onPage.y);
    // The scene is added first, so the frame is drawn over its edges.
    for (const std::string_view picture : {slot.scene, slot.frame})
        view.add(sprite(picture), {.at = position, .rotation = slot.rotation})->setFlipX(slot.mirrored);

    auto* shade = create<PhysicsSprite>(slot.shade);
    shade->setFlipX(slot.mirrored);
    // Turned with its frame, which it has to cover: it is cut to the frame, and its outline to the shade.
    shade->setRotation(slot.rotation);
    shade->setOutline(world, slot.outline);
    return view.add(create<RoleObject>(shade), {.at = position});
}

} // namespace

Point onRolePage(float right, float down)
{
    // The page's centre is 480, 320. The first slot, at 171.21, 314.21, so lands 308.79 left of
    // the centre and 5.79 above it.
    return fromCenter(right - 480, 320 - down);
}

RoleObject::RoleObject(PhysicsSprite* shade) : m_shade(add(shade)) {}

bool RoleObject::TestPoint(Point world) const
{
    return m_shade->containsWorldPoint(world) && m_shade->outlineContains(toLocal(world));
}

void RoleObject::setSelected(bool selected)
{
    m_shade->setVisible(!selected);
}

RoleView3::RoleView3(std::function<void(int)> onChange) : m_onChange(std::move(onChange))
{
    // The shapes are loaded before the figures are made, because addFigure() gives each shade its
    // outline by name.
    PhysicsShapeCache::instance()->load("shapes/selectRoleShape.plist");
    auto* world = create<PhysicsWorld>();
    std::ranges::transform(kSlots, m_figures.begin(), [&](const Slot& slot) { return addFigure(*this, slot, world); });
    add(create<Box2dDebugDrawNode>(world));
    setSwallowsTouches(false);
    setTouchEnabled(true);
}

void RoleView3::onSelectedRole(int index)
{
    // std::exchange stores the new index and returns the old one, so picking the same figure again
    // does not reach the callback.
    if (std::exchange(m_selected, index) == index)
        return;
    for (int i = 0; i < kFigures; ++i)
        m_figures[i]->setSelected(i == index);
    // Comes last, when the shades already match the choice. The callback must not be empty, since
    // calling an empty std::function throws.
    m_onChange(index);
}

bool RoleView3::onTouchBegan(const Touch& touch)
{
    selectAt(touch.location);
    return true;
}

void RoleView3::selectAt(Point world)
{
    // Where outlines overlap, the earlier slot wins; a touch that misses them all keeps the
    // current choice.
    const auto hit = std::ranges::find_if(m_figures, [&](RoleObject* figure) { return figure->TestPoint(world); });
    if (hit != m_figures.end())
        onSelectedRole(static_cast<int>(hit - m_figures.begin()));
}

} // namespace wuxia
