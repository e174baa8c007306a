/*
 * Makes the shared dialog board by stretching one nine-slice picture.
 */
#include "toolkit/controls/DialogParts.h"

#include "toolkit/Layout.h"

namespace wuxia {

NineSlice* dialogBoard(Size size)
{
    return nineSlice("renwu_dikuang_001.png", size, {114, 48, 2, 3});
}

} // namespace wuxia
