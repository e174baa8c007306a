#pragma once

#include "base/Service.h"
#include "engine/scene/Layer.h"

namespace wuxia {

class ScrollLabel;

/// The network's traffic, written in a corner of the screen.
class NetworkDebugLayer : public Layer {
public:
    NetworkDebugLayer();

    /// Appends; a very long text is emptied first.
    void setString(std::string_view text);
    void showLayer() { setVisible(true); }
    void hideLayer() { setVisible(false); }

private:
    ScrollLabel* m_label;
};

/// With debugViewConfig on, takes one NetworkDebugLayer along from scene to scene.
class TestUnit : public Service<TestUnit> {
public:
    void Init();

    void showNetworkDebugLayer(Node* scene);
    /// Forgets the layer if no scene holds it.
    void hideNetworkDebugLayer();
    /// Does nothing while there is no layer.
    void outputDebugString(std::string_view line);

private:
    Ref<NetworkDebugLayer> m_layer;
    Subscription m_scenes;
    Subscription m_traffic;
};

/// A place in the city scene for the aids of a debug build.
/// The city's debug layer. It keeps the frame-callback animations at hand, as the debug tools play them.
class DebugLayer : public Layer {
public:
    DebugLayer();
};

} // namespace wuxia
