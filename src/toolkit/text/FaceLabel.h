#pragma once

#include "toolkit/text/ColorMultiLabel.h"

namespace wuxia {

/// "[007]" for face 7, and the number of a text that is exactly such a code.
std::string faceCode(int number);
std::optional<int> faceNumberOf(std::string_view text);
std::string faceAnimationFile(int number);

/// Rich text in which a run that is the code of an existing face shows as that face, animated.
class FaceLabel : public ColorMultiLabel {
public:
    static constexpr float kFaceSize = 32;

    /// The cell is the room of one character; left empty, it is measured.
    FaceLabel(Segments segments, float fontSize, float width, Size cell = {});

    void addFace(int number);

    /// As an input line the label has a cursor behind its text, which blinks between resumeCursor and pauseCursor.
    void setIsEditInput(bool editing);
    void resumeCursor();
    void pauseCursor();
    void showCursor() { setCursorOpacity(255); }
    void hideCursor() { setCursorOpacity(0); }

protected:
    std::vector<Rect> placeRuns() override;
    void onContentChanged() override;

private:
    std::vector<float> lineHeights(const RunLayout& layout, float textHeight) const;
    void setCursorOpacity(std::uint8_t opacity);

    Size m_cell;
    bool m_editing = false;
    Label* m_cursor = nullptr;
};

} // namespace wuxia
