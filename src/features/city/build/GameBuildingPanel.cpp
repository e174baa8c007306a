/*
 * Builds the window for one building and the dialog that sells off its upgrade's remaining time.
 * The constructor lays out the board, the description and, if asked, the action controls, then
 * leaves the panel hidden until setShown(true). From then on update polls the building's record
 * each frame and sets the name, level, scroll knob and controls from it, so no other method has to
 * push changes into the view. The refresh button opens BuyCoolingLayer as a child, which fixes its
 * price on opening and removes itself after a purchase or a cancel.
 */
#include "features/city/build/GameBuildingPanel.h"

#include "config/CityTables.h"
#include "data/GameData.h"
#include "data/Lookup.h"
#include "features/city/build/BuildRules.h"
#include "features/city/build/BuyBuildCoolingDialog.h"
#include "shell/system/Prompts.h"
#include "shell/window/Panel.h"
#include "toolkit/Layout.h"
#include "toolkit/text/ScrollLabel.h"
#include "widgets/CTimeSlider.h"

namespace wuxia {
namespace {

constexpr int kPanelPriority = priority::kBuildingWindow;
constexpr int kCoolingPriority = priority::kSmallDialog;
constexpr Color kInk{53, 30, 4};
constexpr Color kPriceText{30, 255, 0};

Point trackCenter()
{
    // The track sprite and the knob's travel in update both hang on this point, so moving it here
    // keeps them aligned.
    return fromTopLeft(729, 187);
}

} // namespace

GameBuildingPanel::GameBuildingPanel(int buildingId, bool withActions)
    : ModalLayer(kPanelPriority), m_buildId(buildingId)
{
    loadAtlas("build_panel.plist");
    buildBoard();
    buildDescription();

    Menu* buttons = add(menu(kPanelPriority - 1), {.z = 2, .tag = 10005});
    buttons->add(button(
                     "button_guanbi_01.png", [this] { _exit(); }, Press::Still),
                 {.at = fromTopLeft(791, 85)});
    // Without actions the three control pointers stay null, and update stops before it reaches
    // them.
    if (withActions)
        buildActions(*buttons);
    scheduleUpdate();
    setVisible(false);
}

void GameBuildingPanel::buildBoard()
{
    add(nineSlice("under_beidikuang_01.png", {720, 462}), {.at = fromCenter(0, 10), .z = -1});
    add(nineSlice("under_kuangxian_01.png", {613, 423}), {.at = fromTopLeft(143, 490), .anchor = kBottomLeft});
    add(nineSlice("under_dikuang_01.png", {599, 222}), {.at = fromTopLeft(152, 296), .anchor = kBottomLeft});
    add(sprite("build_tongyong_001.png"), {.at = fromTopLeft(219, 187), .z = 1});
    add(sprite("under_biaoti_003.png"), {.at = fromTopLeft(788, 240), .z = 1});
    // The text stays empty until the first visible update fills it. The box is narrow and tall,
    // which is why update breaks the level onto lines of its own.
    m_name = add(boxLabel("", 25, kInk, {46, 220}, HAlign::Center, VAlign::Center),
                 {.at = fromTopLeft(790, 221), .z = 2, .tag = 10004});
}

void GameBuildingPanel::buildDescription()
{
    add(nineSlice("under_shuzhi_01.png", {458, 197}), {.at = fromTopLeft(286, 284), .anchor = kBottomLeft, .z = 1});
    m_description =
        add(create<ScrollLabel>(buildingRow(m_buildId).DetailComment, 20.f, kWhite, HAlign::Left, Size{437, 181}),
            {.at = fromTopLeft(294, 275), .z = 3, .tag = 10001});
    // The label must exist first, since it decides from its own text and size whether a bar is
    // needed. The knob gets no position here because update sets it from the scroll percentage.
    if (m_description->getIsNeedToShowScrollBar()) {
        add(sprite("under_huadongtiao_001.png"), {.at = trackCenter(), .z = 1, .tag = 10002});
        m_knob = add(sprite("under_huakuai_001.png"), {.z = 2, .tag = 10003});
    }
}

void GameBuildingPanel::buildActions(Menu& buttons)
{
    m_coolingButton = buttons.add(button(
                                      "button_shuaxin_002.png", [this] { _deleteCooling(); }, Press::Still),
                                  {.at = fromTopLeft(789, 433), .tag = 10006});
    // The button and the countdown share one place. That works because update shows the button
    // when no upgrade runs and the countdown while one does.
    m_upgradeButton = buttons.add(button("button_shengji_002.png", _upgrade, Press::Still),
                                  {.at = fromTopLeft(789, 470), .tag = 10007});
    m_countdown = add(create<CTimeSlider>("under_jindudi _001.png", "under_jindutiao_002.png"),
                      {.at = fromTopLeft(789, 470), .tag = 10008});
    // The list names its element type because the pointers differ in type and could not be deduced
    // together. All three start hidden, and the first visible update picks which to show.
    for (Node* control : std::initializer_list<Node*>{m_coolingButton, m_upgradeButton, m_countdown}) {
        control->add(sprite("button_ditu_001.png"), {.at = {33, 13}, .z = -1});
        control->setVisible(false);
    }
}

void GameBuildingPanel::setShown(bool shown)
{
    setVisible(shown);
    setTouchEnabled(shown);
    // The container is looked up on each call, since the owner attaches the panel only after
    // construction. With no container above it, just the panel itself changes.
    if (auto* container = findAncestor<PanelContainer>())
        container->SetMarkVisible(shown);
}

void GameBuildingPanel::update(float)
{
    if (!isVisible())
        return;
    // The knob travels 140 units around the track's centre: a percentage of 0 puts it 70 above,
    // 0.5 at the centre and 1 puts it 70 below.
    if (m_knob)
        m_knob->setPosition(trackCenter() + Point(0, 70 - 140 * m_description->getScrollPercentage()));

    const BuildInfo building = buildingRecord(m_buildId);
    const std::string& name = buildingRow(m_buildId).BuildName;
    // A building at level 0 shows its bare name. At level 3 the text is the name, an empty line,
    // "lv" and then 3.
    m_name->setText(building.level > 0 ? Strprintf("%s\n\nlv\n%d", name, building.level) : name);
    // buildActions sets all three controls together, so testing one pointer covers the other two.
    if (!m_upgradeButton)
        return;

    m_upgradeButton->setVisible(!building.upgrading);
    m_coolingButton->setVisible(building.upgrading);
    m_countdown->setVisible(building.upgrading);
    // The times are handed over afresh each frame, so an upgrade that starts, ends or is bought
    // off shows without a separate signal.
    m_countdown->InitTimeSlider({building.upgrading, building.startTime, building.endTime});
    m_countdown->UpdateTimeSlider();
}

void GameBuildingPanel::_upgrade()
{
    if (gameData().IsBuildPrompFull())
        showMessage("duilieyiman");
}

void GameBuildingPanel::_deleteCooling()
{
    // A z of 9 lifts the dialog over the panel's own children, which go up to 3.
    add(create<BuyCoolingLayer>(m_buildId), {.z = 9});
}

// The price is worked out once, from the time left at this moment. The label and _confirm both use
// m_price, so the player is charged the figure on display even though the time left keeps
// shrinking.
BuyCoolingLayer::BuyCoolingLayer(int buildingId)
    : Dialog(kCoolingPriority), m_buildId(buildingId),
      m_price(fixedCoolingPrice(upgradeTimeLeft(buildingRecord(buildingId)), gameLimits().CoolingTimeValue))
{
    auto* board = addBoard(nineSlice("under_cijikuang_01.png", {469, 185}));
    board->add(nineSlice("under_kuangxian_01.png", {443, 163}), {.at = {13, 11}, .anchor = kBottomLeft});
    board->add(nineSlice("under_dikuang_01.png", {430, 153}), {.at = {19, 17}, .anchor = kBottomLeft});
    board->add(label(text("buy_resource_1"), 25), {.at = {97, 119}, .z = 1});
    board->add(label(std::to_string(m_price), 25, kPriceText), {.at = {191, 119}, .z = 1});
    board->add(label(text("buy_cooling"), 25), {.at = {338, 119}, .z = 1});

    Menu* buttons = board->add(menu(kCoolingPriority - 1), {.z = 1});
    buttons->add(button(
                     "button_guanbi_01.png", [this] { _cancel(); }, Press::Still),
                 {.at = {438, 173}});
    buttons->add(button(
                     "button_queding_01.png", [this] { _confirm(); }, Press::Still),
                 {.at = {182, 54}});
    buttons->add(button(
                     "button_quxiao_01.png", [this] { _cancel(); }, Press::Still),
                 {.at = {333, 54}});
}

void BuyCoolingLayer::_confirm()
{
    // A refused purchase leaves the dialog open, so the player can try again or cancel.
    if (buyOffUpgrade(m_buildId, m_price))
        removeFromParent();
}

} // namespace wuxia
