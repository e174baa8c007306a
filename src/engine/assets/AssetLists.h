#pragma once

#include "base/Geometry.h"
#include "base/PropertyList.h"

// What the readers of atlases, animations, particles and outlines share.

namespace wuxia {

/// The property list of a resource file; nothing, and a failed check, when it cannot be read.
std::optional<PlistValue> readAssetList(std::string_view file);

/// From "{x,y}", "{w,h}" and "{{x,y},{w,h}}". Missing numbers are 0.
Point asPoint(const PlistValue& value);
Size asSize(const PlistValue& value);
Rect asRect(const PlistValue& value);

/// `name` as seen from the folder of `file`.
std::string besideFile(std::string_view file, std::string_view name);

} // namespace wuxia
