/*
 * Turns rows of a table into sprites under a parent, placing each from a fraction of the parent's
 * size and starting its endless motion.
 */
#include "features/city/map/Prop.h"

#include "toolkit/Layout.h"
#include "toolkit/StockEffects.h"

namespace wuxia {

void addProps(Node& parent, Props props)
{
    for (const Prop& prop : props) {
        const Point home = parent.getContentSize().at(prop.from) + prop.at;
        Sprite* node = parent.add(prop.file.ends_with(".ani") ? playLooped(prop.file) : sprite(prop.file),
                                  {.at = home, .anchor = prop.anchor, .z = prop.z, .scale = prop.scale});
        node->setOpacity(prop.opacity);
        node->setFlipX(prop.mirrored);
        if (prop.motion)
            node->run(act::forever(prop.motion(home)));
        // Parts are measured from this sprite's size and hang under it, so they move along with
        // it.
        if (prop.parts)
            addProps(*node, *prop.parts);
    }
}

} // namespace wuxia
