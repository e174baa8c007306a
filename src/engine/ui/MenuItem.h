#pragma once

#include "engine/graph/Node.h"

namespace wuxia {

/// Something to press in a Menu, hit by its content size and anchored at its centre. It has no looks of its own,
/// and passes its colour and opacity on to its children.
class MenuItem : public Node {
public:
    using Callback = std::function<void()>;

    explicit MenuItem(Callback callback = {});

    void setCallback(Callback callback) { m_callback = std::move(callback); }
    bool isEnabled() const { return m_enabled; }
    virtual void setEnabled(bool enabled) { m_enabled = enabled; }
    bool isSelected() const { return m_selected; }

    /// The finger came down on the item, or left it. A release on it calls unselected() and then activate().
    virtual void selected() { m_selected = true; }
    virtual void unselected() { m_selected = false; }
    /// Runs the callback, unless disabled.
    virtual void activate();

private:
    Callback m_callback;
    bool m_enabled = true;
    bool m_selected = false;
};

/// An item that shows one of three nodes and has the size of the normal one. The normal image stands in for a missing
/// one, and one node may serve as several.
class ImageMenuItem : public MenuItem {
public:
    explicit ImageMenuItem(Node* normal, Node* selected = nullptr, Node* disabled = nullptr, Callback callback = {});

    Node* getNormalImage() const { return m_normalImage; }
    Node* getSelectedImage() const { return m_selectedImage; }
    Node* getDisabledImage() const { return m_disabledImage; }
    void setNormalImage(Node* image);
    void setSelectedImage(Node* image) { replaceImage(m_selectedImage, image); }
    void setDisabledImage(Node* image) { replaceImage(m_disabledImage, image); }

    void setEnabled(bool enabled) override;
    void selected() override;
    void unselected() override;

private:
    void replaceImage(Ref<Node>& slot, Node* image);
    void showImage();

    Ref<Node> m_normalImage;
    Ref<Node> m_selectedImage;
    Ref<Node> m_disabledImage;
};

} // namespace wuxia
