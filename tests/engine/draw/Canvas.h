#pragma once

#include "base/PropertyList.h"
#include "engine/draw/Renderer.h"
#include "engine/graph/Node.h"
#include "tests/driver/OffscreenContext.h"
#include "tests/support/LogCapture.h"
#include "tests/support/Sandbox.h"

#include <gmock/gmock.h>

namespace wuxia {
void PrintTo(const Pixel& pixel, std::ostream* out);
}

namespace wuxia::test {

using Dictionary = PlistValue::Dictionary;
using Array = PlistValue::Array;

/// Resource files made on the spot. A failed check that a test leaves in the log fails it.
class AssetTest : public testing::Test {
protected:
    AssetTest();
    ~AssetTest() override;

    /// Each letter (r, g, b, y, w, or '.' for clear) becomes a square of `cell` pixels.
    static Image mosaic(const std::vector<std::string>& rows, int cell = 10);
    void writeImage(std::string_view file, const Image& image);
    void writeList(std::string_view file, Dictionary root);

    Sandbox sandbox;
    LogCapture log;
};

/// A view of 100 by 100 points whose pixels can be read.
class Canvas : public AssetTest {
protected:
    static constexpr Size kView{100, 100};

    static TexturePtr texture(const std::vector<std::string>& rows, int cell = 10);
    /// Pixels of random colours and opacities, in which any texel misread shows.
    static Image noise(int width, int height);
    /// A picture that the renderer takes from the loader, as it does a file's.
    static TexturePtr decoded(Image image);

    template <class T, class... Args>
    T* place(Point corner, Args&&... args)
    {
        return root->add(create<T>(std::forward<Args>(args)...), {.at = corner, .anchor = kBottomLeft});
    }

    Image render(float pixelsPerPoint = 1);
    /// The letters at the middles of the 10-point cells from the bottom-left corner on, top row first.
    /// Black reads as '.' and any mixed colour as '?'.
    std::vector<std::string> read(int columns, int rows);
    Pixel pixelAt(int x, int y);

    OffscreenContext context{100, 100};
    Renderer renderer{kView};
    Ref<Node> root = makeRef<Node>();
};

} // namespace wuxia::test
