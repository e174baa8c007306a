#pragma once

#include "toolkit/text/ColorMultiLabel.h"

namespace wuxia {

inline constexpr std::size_t kFaceCodeLength = 5;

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
    void resumeCursor() { setCursorRunning(true); }
    void pauseCursor() { setCursorRunning(false); }
    void showCursor() { setCursorOpacity(255); }
    void hideCursor() { setCursorOpacity(0); }

protected:
    std::vector<Rect> placeRuns() override;
    void onContentChanged() override;

private:
    std::vector<float> lineHeights(const RunLayout& layout) const;
    void setCursorRunning(bool running);
    void setCursorOpacity(std::uint8_t opacity);

    Size m_cell;
    Point m_textEnd;
    bool m_editing = false;
    Label* m_cursor = nullptr;
};

} // namespace wuxia
