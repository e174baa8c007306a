#pragma once

#include "base/Geometry.h"
#include "base/Service.h"

#include <map>
#include <set>
#include <string>
#include <vector>

class b2Body;

namespace wuxia {

/// Named outlines from property lists of this shape:
///
///     metadata: { format: 1, ptm_ratio: 1 }                  coordinates are divided by ptm_ratio
///     bodies: { <name>: { fixtures: [
///         { fixture_type: "POLYGON", polygons: [ ["{x,y}", "{x,y}", "{x,y}"], ... ] },
///         { fixture_type: "CIRCLE", circle: { position: "{x,y}", radius: 20 } } ] } }
///
/// Points are measured from the body's position (a sprite's anchor), y upward. Each polygon is convex and has three
/// to eight corners in either order; a concave outline is several of them. Other keys are ignored.
class PhysicsShapeCache : public Service<PhysicsShapeCache> {
public:
    /// Adds the file's outlines, replacing those of the same names. False, and a failed check, when it is unreadable.
    /// A file that has been loaded is not read again: each layer of the city loads the same one.
    bool load(std::string_view file);
    /// An unknown name adds nothing.
    void addFixtures(b2Body& body, std::string_view name) const;

private:
    struct Circle {
        Point center;
        float radius = 0;
    };
    struct Outline {
        std::vector<std::vector<Point>> polygons;
        std::vector<Circle> circles;
    };

    std::map<std::string, Outline, std::less<>> m_outlines;
    std::set<std::string, std::less<>> m_files;
};

} // namespace wuxia
