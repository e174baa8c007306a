/*
 * Lists the options as table rows, sliders first and switches below them. Each entry of kVolumes
 * and kReminders pairs a caption key with a getter and a setter of SettingInfo, so another option
 * of either kind needs only another entry. onUpdateViewCell() turns a row index into an entry, and
 * controlFor() builds a control that starts from the stored value and writes changes straight
 * back.
 */
#include "features/mainui/settings/SettingView.h"

#include "data/Lookup.h"
#include "data/SettingInfo.h"
#include "toolkit/Layout.h"
#include "toolkit/controls/ControlSliderEx.h"
#include "toolkit/controls/ControlSwitchEx.h"

namespace wuxia {
namespace {

constexpr float kRowHeight = 64;

struct Volume {
    std::string_view key;
    int (SettingInfo::*get)() const;
    // The flag is false while a slider is being dragged and true for its final value.
    void (SettingInfo::*set)(int, bool);
};

struct Reminder {
    std::string_view key;
    bool (SettingInfo::*get)() const;
    void (SettingInfo::*set)(bool);
};

constexpr Volume kVolumes[] = {
    {"yinyue", &SettingInfo::getMusic, &SettingInfo::setMusic},
    {"yinxiao", &SettingInfo::getSoundEffect, &SettingInfo::setSoundEffect},
};

constexpr Reminder kReminders[] = {
    {"yuanbaoxiaofeitishi", &SettingInfo::isShowConsumePrompt, &SettingInfo::setShowConsumePrompt},
    {"goumainongmintishi", &SettingInfo::isShowBuyFarmerPrompt, &SettingInfo::setShowBuyFarmerPrompt},
    {"yuanshenbumantishi", &SettingInfo::isShowYuanshenRemind, &SettingInfo::setShowYuanshenRemind},
    {"shijiebossguwuxiaohaoyuanbaotishi", &SettingInfo::isShowWorldBossInspireRemind,
     &SettingInfo::setShowWorldBossInspireRemind},
    {"zhaohuanluoshenxiaofeitishi", &SettingInfo::isShowFindheartPrompt, &SettingInfo::setShowFindheartPrompt},
};

constexpr int kVolumeRows = std::ssize(kVolumes);

Node* controlFor(const Volume& volume)
{
    auto* slider = create<ControlSliderEx>(sprite("xitong_huatiao_01.png"), sprite("xitong_huatiao_02.png"),
                                           sprite("xitong_huakuai_01.png"));
    // Reads the setting anew at each call. The callbacks refer to the entry itself, so it has to
    // outlive the slider, as the entries of kVolumes do.
    const auto stored = [&volume] { return (settingInfo().*volume.get)(); };
    slider->setValue(static_cast<float>(stored()));
    slider->setValueChangingCallback([&volume, stored](float value) {
        if (isAudibleStep(stored(), static_cast<int>(value)))
            (settingInfo().*volume.set)(static_cast<int>(value), false);
    });
    // The final value is written whatever its distance, since the callback above may have skipped
    // the last step. It is cut to a whole number, 50.7 to 50, and the slider is then moved to what
    // was stored.
    slider->setValueChangedCallback([&volume, stored, slider](float value) {
        (settingInfo().*volume.set)(static_cast<int>(value), true);
        slider->setValue(static_cast<float>(stored()));
    });
    return slider;
}

Node* controlFor(const Reminder& reminder)
{
    auto* toggle = create<ControlSwitchEx>(sprite("xitong_kaiguan_01.png"), sprite("xitong_kaiguan_02.png"),
                                           sprite("xitong_kaiguan_03.png"), sprite("xitong_huakuai_01.png"));
    toggle->setValue((settingInfo().*reminder.get)());
    toggle->setValueChangedCallback([&reminder, toggle] {
        // A callback that brings no change does not write the setting again.
        if (toggle->getValue() != (settingInfo().*reminder.get)())
            (settingInfo().*reminder.set)(toggle->getValue());
    });
    return toggle;
}

} // namespace

bool isAudibleStep(int volume, int value)
{
    // At volume 50 a drag to 51 is skipped and one to 52 passes. The two ends pass at any
    // distance, so a step from 1 to 0 still silences the sound.
    return value == 0 || value == static_cast<int>(ControlSliderEx::kMaximum) || std::abs(value - volume) >= 2;
}

void SettingViewCell::onUpdateViewCell(int index)
{
    // A cell may be filled again for another row, so the old controls go first; otherwise they
    // would pile up.
    removeAllChildren();
    const auto show = [this](const auto& option) {
        add(nineSlice("renwu_shuomingkuang_001.png", {getWidth(), kRowHeight - 4}), {.at = centerOf(this)});
        add(label(text(option.key), 22, kPlainText), {.at = {20, kRowHeight / 2}, .anchor = kLeft});
        add(controlFor(option), {.at = {getWidth() - 30, kRowHeight / 2}, .anchor = kRight})
            ->setTouchPriority(m_controlPriority);
    };
    // Rows 0 and 1 are the volumes, so row 2 becomes reminder 0 and row 6 reminder 4.
    if (const Volume* volume = findElement(kVolumes, index))
        show(*volume);
    else if (const Reminder* reminder = findElement(kReminders, index - kVolumeRows))
        show(*reminder);
}

SettingView::SettingView(Size viewSize, int touchPriority)
{
    loadAtlas("game_setting.plist");
    init({.view = viewSize,
          .cell = {viewSize.width, kRowHeight},
          .count = kVolumeRows + static_cast<int>(std::ssize(kReminders)),
          .priority = touchPriority,
          .makeCell = [touchPriority] { return create<SettingViewCell>(touchPriority - 1); }});
}

} // namespace wuxia
