#pragma once

#include "base/Geometry.h"

namespace wuxia {

class NineSlice;

/// The board of the common dialogs and of many list rows.
NineSlice* dialogBoard(Size size = {595, 304});

} // namespace wuxia
