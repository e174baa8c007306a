/*
 * Shows network traces on an overlay that moves with the player from scene to scene. `Init`
 * subscribes to two events: a new scene takes over the single layer, and each traced line is
 * shortened, stamped with the time and appended to it. `TestUnit` holds its own reference to the
 * layer, so the layer outlives the scene it hangs in.
 */
#include "shell/debug/TestUnit.h"

#include "base/Clock.h"
#include "base/Configuration.h"
#include "shell/net/Network.h"
#include "shell/scene/Scenes.h"
#include "toolkit/Layout.h"
#include "toolkit/effects/CallBackAnimationManager.h"
#include "toolkit/text/ScrollLabel.h"

namespace wuxia {
namespace {

constexpr std::size_t kLongestTrace = 10'240;

/// A trace's first 10,240 bytes, without a character cut in two.
std::string_view shortened(std::string_view line)
{
    if (line.size() <= kLongestTrace)
        return line;
    std::size_t end = kLongestTrace;
    // In UTF-8 a byte of the form 10xxxxxx continues a character. If the first byte left out is
    // one, the cut falls inside a character, so it moves back to that character's lead byte: a
    // three-byte character starting at 10,239 is dropped whole.
    while (end > 0 && (static_cast<unsigned char>(line[end]) & 0xC0) == 0x80)
        --end;
    return line.substr(0, end);
}

} // namespace

NetworkDebugLayer::NetworkDebugLayer()
{
    add(create<ColorLayer>(kWhite, 100, Size{342, 150}));
    m_label = add(create<ScrollLabel>("", 17, kBlack, HAlign::Left, Size{332, 140}), {.at = {10, 5}});
    hideLayer();
}

void NetworkDebugLayer::setString(std::string_view text)
{
    // Measured before the new text goes in, so the log can pass four screen heights by one trace
    // before it is emptied.
    if (m_label->getLabelTextureHeight() >= 4 * visibleSize().height)
        m_label->resetString();
    m_label->setString(text, kBlack);
}

void TestUnit::Init()
{
    // With the setting off, nothing is subscribed and `Init` creates no layer.
    if (configuration::instance()->debugViewConfig != 1)
        return;
    m_scenes = observe(kSceneCreated, [this](Scene* scene) { showNetworkDebugLayer(scene); });
    m_traffic = network().traced.add([this](std::string_view line) { outputDebugString(line); });
}

void TestUnit::showNetworkDebugLayer(Node* scene)
{
    if (!m_layer)
        m_layer = makeRef<NetworkDebugLayer>();
    // The layer must leave its old scene before it joins the next; `m_layer` keeps it alive in
    // between.
    m_layer->removeFromParent(false);
    scene->add(m_layer.get(), {.z = layer::kSystem})->showLayer();
}

void TestUnit::hideNetworkDebugLayer()
{
    if (m_layer && !m_layer->getParent())
        m_layer.reset();
}

void TestUnit::outputDebugString(std::string_view line)
{
    if (!m_layer)
        return;
    const std::tm now = deviceLocalTime();
    m_layer->setString(Strprintf("(%d:%d:%d)%s\r\n", now.tm_hour, now.tm_min, now.tm_sec, shortened(line)));
}

DebugLayer::DebugLayer()
{
    CallBackAnimationManager::instance();
}

} // namespace wuxia
