#pragma once

#include "shell/Singleton.h"
#include "shell/scene/Scenes.h"
#include "shell/window/Panels.h"
#include "shell/window/WindowsShowManager.h"
#include "toolkit/controls/ModalLayer.h"
#include "toolkit/controls/PanelContainer.h"
#include "toolkit/resources/ResPerInitManager.h"

/// A panel is built on its first opening, in the running scene's panel layer, and lives on hidden until the scene
/// ends. It declares its traits, builds itself in its constructor, and wraps open() and close():
///
///     class GameSettingPanel : public Panel<GameSettingPanel> {
///     public:
///         static constexpr PanelTraits kTraits{EWindowShowId::Settings, RecordId::Settings, priority::kSettings};
///
///         GameSettingPanel();
///         void ShowSettingPanel() { open([this] { m_list->updateAllSetting(); }); }
///         void HideSettingPanel() { close(); }
///     };
///
/// Its feature then calls `registerPanel(&GameSettingPanel::ShowSettingPanel)`.
namespace wuxia {

struct PanelTraits {
    EWindowShowId window = EWindowShowId::None;
    RecordId record = RecordId::None;
    int touchPriority = 0;
    /// Whether it stands on a still of what was on screen before.
    bool takesScreenshot = true;
    /// Among the panels of the scene.
    int z = 1;
};

class PanelBase : public ModalLayer {
protected:
    explicit PanelBase(const PanelTraits& traits);
    ~PanelBase() override;

    /// Takes the still, shows the panel, refreshes it under its resource record and puts it on the window stack.
    void open(const std::function<void()>& refresh = {});
    void close();

private:
    void setShown(bool shown);

    PanelTraits m_traits;
    WindowBinding m_window;
    bool m_holdsScreenshot = false;
};

/// Panels that share a part name it as `Base`, a PanelBase whose constructor takes the traits first.
template <class T, class Base = PanelBase>
class Panel : public Base, public Singleton<T> {
public:
    /// With `build`, a missing panel is made, hidden; it stays null in a scene that has no panel layer.
    static T* getSingletonPtr(bool build = false)
    {
        Node* panelLayer = build && !Singleton<T>::getSingletonPtr() ? GetCurScenePanel() : nullptr;
        if (panelLayer) {
            const RecordingScope recording(T::kTraits.record);
            panelLayer->add(create<PanelContainer>(create<T>()), {.z = T::kTraits.z});
        }
        return Singleton<T>::getSingletonPtr();
    }

    /// The panel if it exists and is visible.
    static T* ifVisible()
    {
        T* panel = getSingletonPtr();
        return panel && panel->isVisible() ? panel : nullptr;
    }

    /// Shows the panel at once if it exists, and otherwise through the loader.
    static void showPanelPerUiLoading(int argument = 0) { showPanel(T::kTraits.record, argument); }

protected:
    Panel() : Base(T::kTraits) {}
    explicit Panel(auto option) : Base(T::kTraits, option) {}
};

/// Lets the shell open the panel by its record or window id. `show` takes the panel and, if it likes, the opener's
/// argument.
template <class T, class Show>
void registerPanel(Show show)
{
    registerPanelOpener({.window = T::kTraits.window,
                         .record = T::kTraits.record,
                         .build = [] { T::getSingletonPtr(true); },
                         .open =
                             [show](int argument) {
                                 if (T* panel = T::getSingletonPtr(true)) {
                                     if constexpr (std::invocable<Show, T&, int>)
                                         std::invoke(show, *panel, argument);
                                     else
                                         std::invoke(show, *panel);
                                 }
                             }});
}

template <class T, class... Argument>
void registerPanel(void (T::*show)(Argument...))
{
    registerPanel<T>(std::mem_fn(show));
}

} // namespace wuxia
