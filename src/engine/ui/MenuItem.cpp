/*
 * Keeps the enabled and selected state of a menu entry and runs its callback. The image variant
 * calls showImage() after each change of state or image, so exactly one of its nodes is picked to
 * be visible.
 */
#include "engine/ui/MenuItem.h"

namespace wuxia {

MenuItem::MenuItem(Callback callback) : m_callback(std::move(callback))
{
    setAnchor(kCenter);
    setCascadeColorEnabled(true);
    setCascadeOpacityEnabled(true);
}

void MenuItem::activate()
{
    if (!m_enabled || !m_callback)
        return;
    // The callback may remove this item from its menu.
    const KeepAlive keep(this);
    // A copy, since the callback may set another.
    const Callback callback = m_callback;
    callback();
}

ImageMenuItem::ImageMenuItem(Node* normal, Node* selected, Node* disabled, Callback callback)
    : MenuItem(std::move(callback))
{
    setNormalImage(normal);
    setSelectedImage(selected);
    setDisabledImage(disabled);
}

void ImageMenuItem::setNormalImage(Node* image)
{
    // The size follows the normal image; a null one leaves the former size.
    replaceImage(m_normalImage, image);
    if (image)
        setContentSize(image->getContentSize());
}

void ImageMenuItem::setEnabled(bool enabled)
{
    MenuItem::setEnabled(enabled);
    showImage();
}

void ImageMenuItem::selected()
{
    MenuItem::selected();
    showImage();
}

void ImageMenuItem::unselected()
{
    MenuItem::unselected();
    showImage();
}

void ImageMenuItem::replaceImage(Ref<Node>& slot, Node* image)
{
    const Ref<Node> old = std::exchange(slot, image);
    // A node that still serves in another slot has to stay a child.
    if (old != m_normalImage && old != m_selectedImage && old != m_disabledImage)
        removeChild(old);
    if (image && image->getParent() != this)
        add(image, {.anchor = kBottomLeft});
    showImage();
}

void ImageMenuItem::showImage()
{
    // Disabled wins over selected.
    Node* wanted = !isEnabled() ? m_disabledImage : isSelected() ? m_selectedImage : m_normalImage;
    if (!wanted)
        wanted = m_normalImage;
    // Comparing with the wanted node, not the slot, gives a node shared by several slots the same
    // answer each time.
    for (Node* image : {m_normalImage.get(), m_selectedImage.get(), m_disabledImage.get()})
        if (image)
            image->setVisible(image == wanted);
}

} // namespace wuxia
