/*
 * Composes the images of menu buttons and wraps them in a MenuItemScale. The getters describe each
 * image as a chain of Look steps on a fresh node, and all of them end in build, which takes a
 * normal, a pressed and an optional disabled image. The setters later find a caption or icon again
 * as the first child of each image, so they depend on how Look puts it there. GetDisableSprite
 * stands apart: it greys the pixels of an atlas frame itself and returns a plain sprite.
 */
#include "toolkit/buttons/CControlTools.h"

#include "base/Files.h"
#include "engine/assets/FrameCache.h"
#include "engine/assets/TextureCache.h"
#include "engine/draw/Image.h"
#include "toolkit/Layout.h"
#include "toolkit/utilUi.h"

namespace wuxia::CControlTools {
namespace {

/// One image of a button, put together step by step. Tint and grey reach only what has been added so far.
class Look {
public:
    // An empty size takes the picture as it is; any other size stretches it as a nine-slice. The
    // cast gives both branches the common type Node*.
    Look(const ButtonFace& face)
        : m_node(face.size.empty() ? static_cast<Node*>(sprite(face.picture)) : nineSlice(face.picture, face.size))
    {}

    Look& icon(const Picture& picture, Point offset) { return centre(sprite(picture), offset); }
    Look& caption(const Caption& caption, Color color)
    {
        return centre(label(text(caption.key), caption.size, color), caption.offset);
    }
    Look& tinted()
    {
        // This walks the whole tree, so the place in the chain matters: icon().tinted() darkens
        // the icon too, while tinted().caption() leaves the caption in the colour it was given.
        m_node->forEachInTree([](Node& node) { node.setColor(kPressedTint); });
        return *this;
    }
    Look& gray()
    {
        utilUi::setNodeGrayScale(m_node);
        return *this;
    }

    // Lets a finished chain be passed wherever a Node* is expected. The Look is only a temporary
    // handle; the node outlives it.
    operator Node*() const { return m_node; }

private:
    Look& centre(Node* child, Point offset)
    {
        // The offset counts from the middle of the face, so a zero offset centres the child
        // whatever the size of the face.
        m_node->add(child, {.at = centerOf(m_node) + offset});
        return *this;
    }

    Node* m_node;
};

MenuItemScale* build(Node* normal, Node* pressed, Node* disabled, Callback callback, Press press)
{
    return create<MenuItemScale>(normal, pressed, disabled, std::move(callback), press);
}

MenuItemScale* buildCaptioned(const ButtonFace& face, const Caption& caption, Node* disabled, Callback callback,
                              Press press)
{
    // The pressed face is tinted before its caption is added, and the caption gets kPressedTint as
    // its own colour instead. Every image needs a label of its own, hence the separate Look
    // chains.
    return build(Look(face).caption(caption, caption.color), Look(face).tinted().caption(caption, kPressedTint),
                 disabled, std::move(callback), press);
}

// T selects the kind of emblem, Label or Sprite. Null images, images without children and images
// whose first child is of another type are passed over, so a button without a disabled image is
// fine here.
template <class T>
void forEachEmblem(ImageMenuItem* item, const auto& change)
{
    for (Node* image : {item->getNormalImage(), item->getSelectedImage(), item->getDisabledImage()})
        if (image && !image->getChildren().empty())
            if (auto* emblem = dynamic_cast<T*>(image->getChildren().front().get()))
                change(*emblem);
}

} // namespace

MenuItemScale* GetButton(Callback callback, Press press)
{
    return GetButton(Picture(), std::move(callback), press);
}

MenuItemScale* GetButton(const Picture& normal, Callback callback, Press press)
{
    // One node serves as both the normal and the pressed image, so a press brings up no other
    // picture.
    Node* image = sprite(normal);
    return build(image, image, nullptr, std::move(callback), press);
}

MenuItemScale* GetButton(const Picture& normal, const Picture& pressed, Callback callback, Press press)
{
    return build(sprite(normal), sprite(pressed), nullptr, std::move(callback), press);
}

MenuItemScale* GetButton(const Picture& normal, const Picture& pressed, const Picture& disabled, Callback callback,
                         Press press)
{
    return build(sprite(normal), sprite(pressed), sprite(disabled), std::move(callback), press);
}

MenuItemScale* GetButton2(const ButtonFace& face, Callback callback, Press press)
{
    return build(Look(face), Look(face).tinted(), nullptr, std::move(callback), press);
}

MenuItemScale* GetButton3(const ButtonFace& face, Callback callback, Press press)
{
    return build(Look(face), Look(face).tinted(), Look(face).gray(), std::move(callback), press);
}

MenuItemScale* GetButton4(std::string_view imageFile, Callback callback, Press press)
{
    return GetButton2(Picture(TextureCache::instance()->load(imageFile)), std::move(callback), press);
}

Node* GetPressedImage(const ButtonFace& face)
{
    return Look(face).tinted();
}

Node* GetGrayImage(const ButtonFace& face)
{
    return Look(face).gray();
}

MenuItemScale* GetSpriteButton2(const ButtonFace& face, const Picture& icon, Callback callback, Press press,
                                Point iconOffset)
{
    // Here the tint comes last, so face and icon darken together.
    return build(Look(face).icon(icon, iconOffset), Look(face).icon(icon, iconOffset).tinted(), nullptr,
                 std::move(callback), press);
}

MenuItemScale* GetSpriteButton3(const ButtonFace& face, const Picture& icon, const Picture& disabledIcon,
                                Callback callback, Press press, Point iconOffset)
{
    // The callback is moved into the two-image button, and the disabled image is added to the
    // finished item. Its icon goes on before gray(), so it turns grey along with the face.
    auto* item = GetSpriteButton2(face, icon, std::move(callback), press, iconOffset);
    item->setDisabledImage(Look(face).icon(disabledIcon, iconOffset).gray());
    return item;
}

MenuItemScale* GetLabelButton2(const ButtonFace& face, const Caption& caption, Callback callback, Press press)
{
    return buildCaptioned(face, caption, nullptr, std::move(callback), press);
}

MenuItemScale* GetLabelButton2(const Picture& normal, const Picture& pressed, const Caption& caption, Callback callback,
                               Press press)
{
    return build(Look(normal).caption(caption, caption.color), Look(pressed).caption(caption, caption.color), nullptr,
                 std::move(callback), press);
}

MenuItemScale* GetLabelButton3(const ButtonFace& face, const Caption& caption, Color disabledColor, Callback callback,
                               Press press)
{
    // Grey comes before the caption, so the caption keeps disabledColor.
    return buildCaptioned(face, caption, Look(face).gray().caption(caption, disabledColor), std::move(callback), press);
}

MenuItemScale* GetLabelButton3(const ButtonFace& face, const Picture& disabled, const Caption& caption,
                               Color disabledColor, Callback callback, Press press)
{
    // The second picture takes over face.size, so the disabled image is stretched to the same size
    // as the other two, or left unstretched like them when the size is empty.
    return buildCaptioned(face, caption, Look({disabled, face.size}).tinted().caption(caption, disabledColor),
                          std::move(callback), press);
}

void SetLabelButtonString(ImageMenuItem* item, std::string_view textKey)
{
    forEachEmblem<Label>(item, [&](Label& caption) { caption.setText(text(textKey)); });
}

void SetSpriteButtonFrame(ImageMenuItem* item, const Picture& icon)
{
    forEachEmblem<Sprite>(item, [&](Sprite& emblem) { emblem.setPicture(icon); });
}

void FilpButton(ImageMenuItem* item, bool flip, bool horizontal)
{
    // The disabled image is not mirrored. An image that is null or not itself a Sprite is skipped
    // by the cast.
    for (Node* image : {item->getNormalImage(), item->getSelectedImage()})
        if (auto* face = dynamic_cast<Sprite*>(image))
            horizontal ? face->setFlipX(flip) : face->setFlipY(flip);
}

Sprite* GetDisableSprite(std::string_view imageFile, std::string_view frameName)
{
    // The file is decoded afresh because the pixels are to be changed; textures that other sprites
    // use stay as they are.
    const std::optional<std::string> bytes = utilFile::getFileData(imageFile);
    std::optional<Image> image = bytes ? decodeImage(*bytes) : std::nullopt;
    const SpriteFramePtr frame = FrameCache::instance()->find(frameName);
    // An unknown frame name also gives null, not only an image that fails to load or decode.
    if (!image || !frame)
        return nullptr;

    // Only the frame's own pixels turn grey; its neighbours on the sheet are never shown through it.
    const Size extent = frame->rotated ? Size{frame->rect.height, frame->rect.width} : frame->rect.size();
    // A rotated frame lies on its side in the sheet, so its extent has width and height swapped: a
    // rect at (10, 20) of 30 by 50 covers x from 10 to 59 and y from 20 to 49. The limits are cut
    // to the image, so a frame reaching past its edge never makes at() read outside it.
    const int left = std::max(0, static_cast<int>(frame->rect.x));
    const int top = std::max(0, static_cast<int>(frame->rect.y));
    const int right = std::min(image->width, static_cast<int>(frame->rect.x + extent.width));
    const int bottom = std::min(image->height, static_cast<int>(frame->rect.y + extent.height));
    // The weights add up to 1, so the result stays within a byte: (200, 100, 50) gives 60 + 59 +
    // 5.5, cut to 124. Alpha is kept, and fully transparent pixels are left alone.
    for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; ++x)
            if (Pixel& pixel = image->at(x, y); pixel.a != 0)
                pixel.r = pixel.g = pixel.b =
                    static_cast<std::uint8_t>(0.3 * pixel.r + 0.59 * pixel.g + 0.11 * pixel.b);

    // Copying the frame keeps its rect and rotation, which still fit because the new texture has
    // the layout of the whole sheet. The cached frame keeps its coloured texture.
    auto gray = std::make_shared<SpriteFrame>(*frame);
    gray->texture = std::make_shared<const Texture>(std::move(*image));
    return sprite(Picture(std::move(gray)));
}

} // namespace wuxia::CControlTools
