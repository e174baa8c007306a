/*
 * Builds the settings window and keeps its marks in step with SettingInfo. ShowSettingPanel()
 * hands updateAllSetting() to open(), and that sets the marks from the stored values. A tap then
 * goes the other way: the handler flips its mark through toggle() and writes the mark's new state
 * back. The list keeps no other copy of a setting, so the marks have to be synced before the first
 * tap.
 */
#include "features/mainui/settings/GameSettingPanel.h"

#include "base/Log.h"
#include "data/SettingInfo.h"
#include "shell/host/Cooperation.h"
#include "shell/system/Prompts.h"
#include "toolkit/Layout.h"
#include "toolkit/views/ScrollMenu.h"

namespace wuxia {
namespace {

constexpr int kMenuPriority = GameSettingPanel::kTraits.touchPriority - 3;
// Taller than the 255-point view, so 95 points of the list stay out of sight until it is scrolled.
constexpr Size kListContent{475, 350};
constexpr int kFullVolume = 100;
constexpr Color kSectionTitle{235, 158, 0};
constexpr Color kRowCaption{188, 161, 98};

// The ids skip 5, which is why kLabels is searched by id and not indexed.
enum LabelId { kMusic, kSound, kFindHeart, kBossInspire, kBossCoolDown, kSpiritsNotFull = 6 };

constexpr std::pair<int, std::string_view> kLabels[] = {
    {kMusic, "yinyue"},
    {kSound, "yinxiao"},
    {kFindHeart, "zhaohuanluoshenxiaofeitishi"},
    {kBossInspire, "shijiebossguwuxiaohaoyuanbaotishi"},
    {kBossCoolDown, "shijiebosscleancdtishi"},
    {kSpiritsNotFull, "yuanshenbumantishi"},
};

/// Returns whether the mark shows now.
bool toggle(Node* mark, std::string_view handler)
{
    debugLog("SettingScrollView::%s", handler);
    // The mark itself is the state that gets flipped; the stored setting is not read. If the two
    // were out of step, the first tap would only save the value already stored.
    mark->setVisible(!mark->isVisible());
    return mark->isVisible();
}

Node* addMarkedButton(Node* parent, std::string_view face, std::string_view mark, Point at,
                      std::function<void()> onClick)
{
    // The mark is a child of the button, so it scrolls along with it.
    auto* item = parent->add(create<ScrollMenu>(kMenuPriority))->add(button(face, std::move(onClick)), {.at = at});
    return item->add(sprite(mark), {.at = centerOf(item), .z = 1, .tag = 100});
}

} // namespace

SettingScrollView::SettingScrollView() : ScrollView({475, 255}, ScrollDirection::Vertical, kMenuPriority - 1)
{
    setContentSize(kListContent);
    m_musicOff = addSoundButton("xitong_yinyue_01.png", kMusic, -106, [this] { onClickMusic(); });
    m_soundOff = addSoundButton("xitong_yinxiao_01.png", kSound, 106, [this] { onClickEffect(); });
    // The rows are placed by their bottom edges, 55 points apart. Each is 64 high, so neighbours
    // overlap by 9 points.
    m_findHeartTick = addReminderRow(kFindHeart, 104, [this] { onClickFindHeartTip(); });
    m_inspireTick = addReminderRow(kBossInspire, 49, [this] { onClickWorldBossTip(); });
    m_coolDownTick = addReminderRow(kBossCoolDown, -6, [this] { onClickWorldBossCleanCDTip(); });
    scrollToStart();
}

Node* SettingScrollView::addSoundButton(std::string_view picture, int labelId, float x, std::function<void()> onClick)
{
    // The middle is (237.5, 175). With x at -106 the caption stands at (131.5, 205) and its button
    // above it at (131.5, 289).
    const Point middle = kListContent.center();
    getContainer()->add(label(getLabelString(labelId), 30, kSectionTitle), {.at = middle + Point{x, 30}});
    return addMarkedButton(getContainer(), picture, "xitong_jinzhi_01.png", middle + Point{x, 114}, std::move(onClick));
}

Node* SettingScrollView::addReminderRow(int labelId, float y, std::function<void()> onClick)
{
    auto* row = getContainer()->add(nineSlice("renwu_shuomingkuang_001.png", {440, 64}),
                                    {.at = {kListContent.width / 2, y}, .anchor = kBottom});
    row->add(label(getLabelString(labelId), 25, kRowCaption), {.at = centerOf(row)});
    return addMarkedButton(row, "t_xinxikuang_001.png", "t_duigou_001.png", {40, 32}, std::move(onClick));
}

std::string SettingScrollView::getLabelString(int id)
{
    for (const auto& [labelId, key] : kLabels)
        if (labelId == id)
            return text(key);
    // An id in the gap, such as 5, ends up here and is shown as "5".
    return std::to_string(id);
}

void SettingScrollView::updateAllSetting()
{
    const SettingInfo& settings = settingInfo();
    // The marks have opposite senses: the first two show that a sound is off, the three ticks that
    // a reminder is on. A volume of 40 hides the mark just as 100 does.
    m_musicOff->setVisible(settings.getMusic() == 0);
    m_soundOff->setVisible(settings.getSoundEffect() == 0);
    m_findHeartTick->setVisible(settings.isShowFindheartPrompt());
    m_inspireTick->setVisible(settings.isShowWorldBossInspireRemind());
    m_coolDownTick->setVisible(settings.isShowWorldBossClearCD());
}

void SettingScrollView::onClickMusic()
{
    // A mark that now shows means silence. An earlier volume is not restored: from 40, one tap
    // stores 0 and the next stores 100. __func__ is taken here so that the log names this handler
    // and not toggle().
    settingInfo().setMusic(toggle(m_musicOff, __func__) ? 0 : kFullVolume, true);
}

void SettingScrollView::onClickEffect()
{
    settingInfo().setSoundEffect(toggle(m_soundOff, __func__) ? 0 : kFullVolume, true);
}

void SettingScrollView::onClickFindHeartTip()
{
    settingInfo().setShowFindheartPrompt(toggle(m_findHeartTick, __func__));
}

void SettingScrollView::onClickWorldBossTip()
{
    settingInfo().setShowWorldBossInspireRemind(toggle(m_inspireTick, __func__));
}

void SettingScrollView::onClickWorldBossCleanCDTip()
{
    settingInfo().setShowWorldBossClearCD(toggle(m_coolDownTick, __func__));
}

GameSettingPanel::GameSettingPanel()
{
    loadAtlas("game_setting.plist");
    auto* board = addBoard(nineSlice("t_zhutikuang_011.png", {638, 435}), {.tag = 1});
    board->add(nineSlice("t_zhutikuang_012.png", {506, 262}), {.at = {319, 129}, .anchor = kBottom});
    m_list = board->add(create<SettingScrollView>(), {.at = {80, 133}});

    auto* buttons = board->add(menu(kMenuPriority));
    // The lambda is used only inside this constructor, so its reference to the local menu holds.
    // What lives on is onPress, which captures the panel.
    const auto addButton = [&](std::string_view key, std::string_view icon, Point at, MenuItem::Callback onPress) {
        buttons->add(captionButton("t_anniu_054.png", {key, 20, kWhite}, std::move(onPress)), {.at = at})
            ->add(sprite(icon), {.at = {25, 35}, .z = 1});
    };
    addButton("player_bbs", "xitong_luntan_01.png", {150, 70}, [this] { onButtonBSS(); });
    addButton("player_logout", "xitong_tuichu_01.png", {470, 70}, [this] { onButtonLogout(); });
    board->add(menu(kMenuPriority), {.z = 5})->add(button("t_anniu_055.png", [this] { _exit(); }), {.at = {630, 425}});
}

void GameSettingPanel::ShowSettingPanel()
{
    // The marks are set on opening and not in the constructor, because SettingView.cpp writes some
    // of the same settings.
    open([this] { m_list->updateAllSetting(); });
    popIn();
}

void GameSettingPanel::onButtonBSS()
{
    showMessage("jingqingqidai");
}

void GameSettingPanel::onButtonLogout()
{
    ReloginFunc::reloginFunc();
}

void GameSettingPanel::_exit()
{
    // Closing is passed on as a callback, so popOut() decides when the window goes.
    popOut([this] { HideSettingPanel(); });
}

} // namespace wuxia
