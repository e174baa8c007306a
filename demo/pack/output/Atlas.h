#pragma once

#include "demo/pack/art/Bitmap.h"
#include "demo/pack/output/Store.h"

namespace wuxia::demo {

struct AtlasFrame {
    std::string name;
    Bitmap bitmap;
};

/// The frame list at `path` and its texture beside it. With `trim`, clear margins take no room in the texture.
Files packAtlas(const std::string& path, const std::vector<AtlasFrame>& frames, bool trim, Words& errors);

} // namespace wuxia::demo
