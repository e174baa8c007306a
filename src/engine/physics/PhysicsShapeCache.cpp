/*
 * Reads named outlines from property lists, scales them and later copies them onto Box2D bodies as
 * fixtures. load parses a file, drops the polygons that isUsable refuses and stores the rest by
 * name, and addFixtures looks a name up in that store. A body gets only what was loaded before the
 * call.
 */
#include "engine/physics/PhysicsShapeCache.h"

#include "base/Check.h"
#include "engine/assets/AssetLists.h"

#include <box2d/box2d.h>

namespace wuxia {
namespace {

/// Box2D aborts on a polygon that has no area once it has merged corners that lie close together.
bool isUsable(const std::vector<Point>& polygon)
{
    if (polygon.size() < 3 || polygon.size() > b2_maxPolygonVertices)
        return false;
    float doubleArea = 0;
    float perimeter = 0;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        // Measuring from the first corner leaves the area unchanged and keeps the products small
        // for a polygon far from the origin.
        const Point from = polygon[i] - polygon[0];
        const Point to = polygon[(i + 1) % polygon.size()] - polygon[0];
        doubleArea += from.x * to.y - from.y * to.x;
        perimeter += distance(from, to);
    }
    // The absolute value admits both windings. With a slop of 0.005, a 10 by 10 square has 200
    // against a limit of 0.4.
    return std::isfinite(doubleArea) && std::abs(doubleArea) > 2 * b2_linearSlop * perimeter;
}

} // namespace

bool PhysicsShapeCache::load(std::string_view file)
{
    if (m_files.contains(file))
        return true;
    const std::optional<PlistValue> list = readAssetList(file);
    if (!list)
        return false;
    // Recorded only after a successful read, so a failed file is tried again.
    m_files.emplace(file);
    const float ratio = (*list)["metadata"]["ptm_ratio"].asFloat();
    // A ratio of 32 turns 64 into 2; zero or less leaves coordinates unscaled.
    const float scale = ratio > 0 ? 1 / ratio : 1;

    for (const auto& [name, body] : (*list)["bodies"].asDictionary()) {
        Outline outline;
        for (const PlistValue& fixture : body["fixtures"].asArray()) {
            if (fixture["fixture_type"].asString() == "CIRCLE") {
                const PlistValue& circle = fixture["circle"];
                outline.circles.push_back({asPoint(circle["position"]) * scale, circle["radius"].asFloat() * scale});
            }
            for (const PlistValue& corners : fixture["polygons"].asArray()) {
                std::vector<Point> polygon;
                for (const PlistValue& corner : corners.asArray())
                    polygon.push_back(asPoint(corner) * scale);
                if (check(isUsable(polygon), "%s: the outline %s has a bad polygon", file, name))
                    outline.polygons.push_back(std::move(polygon));
            }
        }
        // Stored even when every polygon was refused, so it can replace an earlier outline with an
        // empty one.
        m_outlines[name] = std::move(outline);
    }
    return true;
}

void PhysicsShapeCache::addFixtures(b2Body& body, std::string_view name) const
{
    const auto found = m_outlines.find(name);
    if (found == m_outlines.end())
        return;
    for (const std::vector<Point>& polygon : found->second.polygons) {
        std::vector<b2Vec2> corners;
        for (const Point corner : polygon)
            corners.emplace_back(corner.x, corner.y);
        b2PolygonShape shape;
        shape.Set(corners.data(), corners.size());
        // Box2D clones the shape, so a local one will do.
        body.CreateFixture(&shape, 0);
    }
    for (const Circle& circle : found->second.circles) {
        b2CircleShape shape;
        shape.m_p.Set(circle.center.x, circle.center.y);
        shape.m_radius = circle.radius;
        body.CreateFixture(&shape, 0);
    }
}

} // namespace wuxia
