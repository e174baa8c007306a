#pragma once

#include "toolkit/buttons/MenuItemScale.h"

namespace wuxia {

/// A button's background: a picture as it is, or with a size stretched as a nine-slice.
struct ButtonFace {
    ButtonFace(const char* name, Size size = {}) : picture(name), size(size) {}
    ButtonFace(std::string_view name, Size size = {}) : picture(name), size(size) {}
    ButtonFace(const std::string& name, Size size = {}) : picture(name), size(size) {}
    ButtonFace(Picture picture, Size size = {}) : picture(std::move(picture)), size(size) {}

    Picture picture;
    Size size;
};

/// The writing on a button: a key of the text table, centred but for the offset.
struct Caption {
    std::string_view key;
    float size = 20;
    Color color = kWhite;
    Point offset;
};

/// The usual looks of a button. The digit in a name is its number of images: normal, pressed, disabled.
namespace CControlTools {

using Callback = MenuItem::Callback;

/// Unseen and without a size.
MenuItemScale* GetButton(Callback callback, Press press = Press::Shrinks);
/// The pictures as given.
MenuItemScale* GetButton(const Picture& normal, Callback callback, Press press = Press::Shrinks);
MenuItemScale* GetButton(const Picture& normal, const Picture& pressed, Callback callback,
                         Press press = Press::Shrinks);
MenuItemScale* GetButton(const Picture& normal, const Picture& pressed, const Picture& disabled, Callback callback,
                         Press press = Press::Shrinks);

/// Darker when pressed.
MenuItemScale* GetButton2(const ButtonFace& face, Callback callback, Press press = Press::Shrinks);
/// Darker when pressed, grey when disabled.
MenuItemScale* GetButton3(const ButtonFace& face, Callback callback, Press press = Press::Shrinks);
/// GetButton2 for an image file, even if a frame has the same name.
MenuItemScale* GetButton4(std::string_view imageFile, Callback callback, Press press = Press::Shrinks);
/// The pressed and the disabled images of GetButton3, for a button of a class of its own.
Node* GetPressedImage(const ButtonFace& face);
Node* GetGrayImage(const ButtonFace& face);

/// With an icon on the face.
MenuItemScale* GetSpriteButton2(const ButtonFace& face, const Picture& icon, Callback callback,
                                Press press = Press::Shrinks, Point iconOffset = {});
MenuItemScale* GetSpriteButton3(const ButtonFace& face, const Picture& icon, const Picture& disabledIcon,
                                Callback callback, Press press = Press::Shrinks, Point iconOffset = {});

/// With a caption on the face.
MenuItemScale* GetLabelButton2(const ButtonFace& face, const Caption& caption, Callback callback,
                               Press press = Press::Shrinks);
/// A second face stands for the darkening.
MenuItemScale* GetLabelButton2(const Picture& normal, const Picture& pressed, const Caption& caption, Callback callback,
                               Press press = Press::Shrinks);
MenuItemScale* GetLabelButton3(const ButtonFace& face, const Caption& caption, Color disabledColor, Callback callback,
                               Press press = Press::Shrinks);
/// A second face, darkened, stands for the grey one.
MenuItemScale* GetLabelButton3(const ButtonFace& face, const Picture& disabled, const Caption& caption,
                               Color disabledColor, Callback callback, Press press = Press::Shrinks);

/// These change the caption or icon on every image; a button without one stays as it is.
void SetLabelButtonString(ImageMenuItem* item, std::string_view textKey);
void SetSpriteButtonFrame(ImageMenuItem* item, const Picture& icon);
/// Mirrors the normal and the pressed image.
void FilpButton(ImageMenuItem* item, bool flip, bool horizontal);

/// A grey sprite of one frame of an atlas image; null when the image cannot be loaded.
Sprite* GetDisableSprite(std::string_view imageFile, std::string_view frameName);

} // namespace CControlTools
} // namespace wuxia
