#pragma once

#include "engine/assets/SpriteFrame.h"
#include "engine/ui/Slider.h"

#include <string>

namespace wuxia {

class Label;

/// Where a bar's fill lies in a wider background.
enum class EM_STATUSSLIDER_FLAG { Left = 0, Center = 1, Right = 2 };

/// A slider that only shows: the base of the value and countdown bars. Anchored at its centre, empty at first.
class ProgressBar : public Slider {
public:
    ProgressBar(const Picture& background, const Picture& progress,
                EM_STATUSSLIDER_FLAG alignment = EM_STATUSSLIDER_FLAG::Center, const Picture& thumb = {});

protected:
    /// A white label on the middle of the bar.
    Label* addCaption(std::string_view text, float fontSize);
};

struct sStatusSliderInfo {
    std::int64_t maximum = 0;
    std::int64_t current = 0;
};

/// A value bar. Its caption is "name: 3 / 10", with an empty name "3 / 10", and without a name there is none.
class CStatusSlider : public ProgressBar {
public:
    CStatusSlider(const Picture& background, const Picture& progress, std::optional<std::string> name = std::nullopt,
                  EM_STATUSSLIDER_FLAG alignment = EM_STATUSSLIDER_FLAG::Center, const Picture& thumb = {});

    /// A maximum of 0 shows an empty bar.
    void UpdateStatusSlider(const sStatusSliderInfo& info);
    void SetControlEvent(std::function<void(double)> onValueChanged) { setOnValueChanged(std::move(onValueChanged)); }
    void ShowStatusSlider() { setVisible(true); }
    void HideStatusSlider() { setVisible(false); }
    /// Null without a name.
    Label* getCaption() const { return m_caption; }

private:
    std::string m_name;
    Label* m_caption = nullptr;
};

} // namespace wuxia
