#pragma once

#include "engine/assets/SpriteFrame.h"
#include "engine/graph/Node.h"

namespace wuxia {

/// A picture stretched to the content size while its corners keep theirs; anchored at the centre.
/// Made smaller than its corners, it shrinks them.
class NineSlice : public Node {
public:
    /// An empty size takes the picture's.
    explicit NineSlice(Picture picture = {}, Size size = {}, const Rect& insets = {});

    const Picture& getPicture() const { return m_picture; }
    /// Keeps the content size, unless there is none yet.
    void setPicture(Picture picture);

    /// The part that stretches, measured from the picture's top-left corner. All zero means the middle third.
    const Rect& getInsets() const { return m_insets; }

    std::string_view shownPicture() const override { return m_picture.name(); }

protected:
    void draw(Renderer& renderer, const Affine& toWorld) override;

private:
    Picture m_picture;
    Rect m_insets;
};

} // namespace wuxia
