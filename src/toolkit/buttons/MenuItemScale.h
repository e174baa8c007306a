#pragma once

#include "engine/assets/SpriteFrame.h"
#include "engine/ui/MenuItem.h"

namespace wuxia {

class Label;
class Sprite;

/// Whether a button shrinks under the finger.
enum class Press { Still, Shrinks };

/// The two badges that any button can wear. Each is made when it is first asked for.
class BaseUiButton {
public:
    virtual Node* GetRedPointSpr() = 0;
    virtual Label* GetStrokeLabel() = 0;

    void SetRedPointSpr(bool show);
    /// Leaves the plate behind the caption as it is.
    void SetStrokeLabel(bool show);

protected:
    ~BaseUiButton() = default;
};

/// The game's button. CControlTools makes its usual looks.
class MenuItemScale : public ImageMenuItem, public BaseUiButton {
public:
    explicit MenuItemScale(Node* normal, Node* selected = nullptr, Node* disabled = nullptr, Callback callback = {},
                           Press press = Press::Shrinks);
    /// A stretched picture that is darker when pressed and grey when disabled.
    static MenuItemScale* createWithScale9Sprite(const Picture& picture, Size size, Callback callback,
                                                 Press press = Press::Shrinks);

    void SetScaleAction(bool shrinks) { m_shrinks = shrinks; }

    /// At the top-right corner; visible when made.
    Node* GetRedPointSpr() override;
    /// An outlined caption on a plate below the button.
    Label* GetStrokeLabel() override;
    /// An empty text hides the plate.
    void setStrokeLabel(std::string_view text);

    /// While it is enabled and shrinks, a press shrinks it about its centre and a release or a tap puts it back as it
    /// stood before the first press.
    void selected() override;
    void unselected() override;
    /// The button is at rest again when its callback runs, so the callback may move it or ask what it is running.
    void activate() override;

private:
    struct Rest {
        Point scale;
        Point anchor;
        Point position;
    };

    void CorrectAnchorPoint();
    void ResetAnchorPoint();

    bool m_shrinks;
    /// How the button stood before the press; a press while it is still going back keeps it.
    Rest m_rest{{1, 1}, {0, 0}, {0, 0}};
    Sprite* m_redPoint = nullptr;
    Sprite* m_captionPlate = nullptr;
    Label* m_caption = nullptr;
};

/// An item without images, for the rows of lists: its children are its looks, and it gives a little when pressed.
class ScaleMenuItem : public MenuItem {
public:
    using MenuItem::MenuItem;

    void selected() override;
    void unselected() override;

private:
    void scaleTo(float scale);
};

} // namespace wuxia
