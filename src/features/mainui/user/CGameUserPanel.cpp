/*
 * Shows the player's rank, VIP level and salary, and lets the salary be claimed. The constructor
 * builds the nodes with mostly empty labels, and showUserPanel() fills them. showStanding() sets
 * the portrait, name and fighting figures once per opening, while updateUserPanel() is repeated
 * from update(), so the gauges, the salary and the claim button follow the data while the panel is
 * up. Claiming only sends a message; the coins fly when kSalaryTaken arrives.
 */
#include "features/mainui/user/CGameUserPanel.h"

#include "base/Check.h"
#include "base/Strings.h"
#include "config/PlayerTables.h"
#include "data/GameData.h"
#include "data/ResourceData.h"
#include "data/UserInfo.h"
#include "data/goods/Currency.h"
#include "data/heroes/MethodManager.h"
#include "engine/nodes/ProgressTimer.h"
#include "features/mainui/user/UserMessages.h"
#include "protocol/messages/User.h"
#include "shell/net/Messages.h"
#include "toolkit/Layout.h"
#include "toolkit/MusicPlayer.h"
#include "toolkit/controls/ClippingWindow.h"
#include "widgets/CGameTopInfo.h"

namespace wuxia {
namespace {

constexpr float kCoinInterval = 0.15f;

Label* addCaption(Node* frame, std::string_view key, Point at, float size = 23)
{
    return frame->add(label(text(key), size, kPlainText), {.at = at, .anchor = kLeft});
}

Label* addValue(Node* frame, Point at)
{
    return frame->add(label("", 20, kValueText), {.at = at, .anchor = kLeft});
}

DigitLabel* addVipDigits(Node* frame, Point at)
{
    return frame->add(digitLabel("", "font/chongzhi_shuzi_001.png", {18, 24}), {.at = at, .anchor = kLeft});
}

// The level's row and the VIP row both go into the amount. If either is missing the salary counts
// as 0.
std::int64_t currentSalary()
{
    const auto* level = BanneretConfig::instance()->GetDataByLevel(user().level);
    const auto* vip = VipConfig::instance()->GetVipConfigData(user().vipLevel);
    return level && vip ? vip->salaryFor(*level) : 0;
}

} // namespace

CGameUserPanel::CGameUserPanel()
{
    loadAtlas("user_panel.plist");
    auto* frame = add(nineSlice("t_zhutikuang_011.png", {566, 524}), {.at = fromTopLeft(374, 51), .anchor = kTopLeft});
    buildRecord(frame);
    buildSalary(frame);
    add(create<CGameTopInfo>(GameTopInfoType::User), {.z = 2});
    buildPortrait();
    buildButtons();

    // The notice may arrive when the panel is no longer visible, and then no coins are made.
    observe(kSalaryTaken, [this] {
        if (isVisible())
            showAwardEffect();
    });
    scheduleUpdate();
}

void CGameUserPanel::buildPortrait()
{
    add(sprite("img/zhangmen_di_01.jpg"), {.at = fromTopLeft(31, 65), .anchor = kTopLeft});
    // The portrait sits inside the clipping window, so what goes beyond 332 by 460 is cut off. The
    // border at z 3 covers the edges of the cut, and the rank at z 4 stays above the border.
    m_portrait = add(clippingWindow({332, 460}), {.at = fromTopLeft(197, 314)})->add(sprite());
    add(nineSlice("zhangmen_kuang_01.png", {356, 500}, {114, 154, 17, 20}),
        {.at = fromTopLeft(18, 65), .anchor = kTopLeft, .z = 3});
    m_rank = add(label("", 18, kGoldText), {.at = fromTopLeft(196, 81), .z = 4});
}

void CGameUserPanel::buildRecord(Node* frame)
{
    frame->add(nineSlice("t_zhutikuang_012.png", {490, 274}), {.at = {37, 227}, .anchor = kBottomLeft});

    frame->add(sprite("chongzhi_wenzi_vip.png"), {.at = {102, 470}});
    m_vipLevel = addVipDigits(frame, {123, 470});
    // The bars stand by their left ends: the VIP bar under the VIP row, the experience bar beside the name.
    m_vipGauge = addGauge(frame, "chongzhi_chongzhitiao_001.png", "chongzhi_chongzhitiao_002.png", {151, 451});
    m_name = frame->add(label("", 23, kGoldText), {.at = {72, 414}, .anchor = kLeft});
    m_levelGauge = addGauge(frame, "xiakacaoz_suip_01.png", "xiakacaoz_suip_09.png", {226, 410});

    addCaption(frame, "zhandouli", {72, 384});
    m_fightPower = addValue(frame, {155, 384});
    addCaption(frame, "xiangongzhi", {295, 384});
    m_initiative = addValue(frame, {375, 384});
    addCaption(frame, "keshangzhenrenshu", {72, 348});
    m_heroesPlaced = addValue(frame, {202, 348});
    m_nextPlace = addValue(frame, {295, 348});
    m_newsCaption = addCaption(frame, "xiayijikaiqi", {72, 310});
    // Anchored at the top left, unlike the one-line values, so a longer text grows downwards from
    // its caption's row.
    m_news = frame->add(boxLabel("", 20, kValueText, {305, 0}), {.at = {205, 322}, .anchor = kTopLeft});
}

void CGameUserPanel::buildSalary(Node* frame)
{
    frame->add(nineSlice("t_zhutikuang_012.png", {490, 111}), {.at = {37, 108}, .anchor = kBottomLeft});

    // The salary's and the bonus's captions are a size smaller than the others: at 23 points the salary's runs into its
    // copper icon and the bonus's into its value, which stand only 90 to 105 points after them.
    m_nextLevelCaption = addCaption(frame, "zhangmentishengzhi", {69, 186});
    m_nextLevel = addValue(frame, {189, 186});
    addCaption(frame, "jichufenglu", {296, 186}, 20);
    frame->add(sprite("ico_tongbi_003.png"), {.at = {401, 186}});
    m_nextSalary = addValue(frame, {419, 186});

    m_nextVipCaption = addCaption(frame, "viptishengzhi", {69, 140});
    m_nextVipBadge = frame->add(sprite("chongzhi_wenzi_vip.png"), {.at = {200, 140}});
    m_nextVipLevel = addVipDigits(frame, {220, 140});
    addCaption(frame, "fenglvjiacheng", {296, 140}, 20);
    m_nextBonus = addValue(frame, {386, 140});

    // Kept in a member because showAwardEffect() starts its coins from this icon.
    m_salaryIcon = frame->add(sprite("ico_tongbi_003.png"), {.at = {384, 67}});
    m_salary = addValue(frame, {403, 67});
}

void CGameUserPanel::buildButtons()
{
    constexpr std::string_view kWords = "zhangmen_lingqufenglu_01.png";
    auto* buttons = add(menu(kTraits.touchPriority - 1), {.z = 3});
    buttons->add(button("t_anniu_055.png", [this] { menu_CloseItem(); }), {.at = fromTopLeft(913, 40)});
    // Kept in a member so that updateUserPanel() can switch it on and off.
    m_claim = buttons->add(
        CControlTools::GetSpriteButton3({"t_anniu_054.png", {198, 73}}, kWords, kWords, [this] { menu_AwardItem(); }),
        {.at = fromTopLeft(640, 509)});
}

CGameUserPanel::Gauge CGameUserPanel::addGauge(Node* frame, std::string_view trough, std::string_view fill, Point at)
{
    Node* ground = frame->add(sprite(trough), {.at = at, .anchor = kLeft});
    // The fill and the numbers are children of the trough, so only the trough needs placing.
    // Braces evaluate in order, which puts the numbers after the fill.
    const Gauge gauge{ground->add(create<ProgressTimer>(fill), {.at = centerOf(ground)}),
                      ground->add(label("", 15), {.at = centerOf(ground)})};
    gauge.numbers->setOutline(1);
    return gauge;
}

void CGameUserPanel::Gauge::show(int value, int maximum) const
{
    // 30 of 120 gives 25. The casts keep the fraction that integer division would drop, and a
    // maximum of 0 leaves the bar empty instead of dividing by it.
    fill->setPercentage(maximum > 0 ? 100.f * static_cast<float>(value) / static_cast<float>(maximum) : 0);
    numbers->setText(Strprintf("%d/%d", value, maximum));
}

void CGameUserPanel::showUserPanel()
{
    open([this] {
        showStanding();
        updateUserPanel();
    });
}

void CGameUserPanel::showStanding()
{
    m_portrait->setPicture(user().GetUserFace());
    // The anchor depends on the sex and the face, so it has to be set again whenever the picture
    // is.
    m_portrait->setAnchor(ResourceData::GetUserHeadAnchorPoint(user().sex != 0, user().face));
    m_name->setText(user().name);
    m_fightPower->setText(std::to_string(gameData().getFightNum()));
    m_initiative->setText(std::to_string(gameData().getFightFirstVal()));
}

void CGameUserPanel::update(float)
{
    // The update is scheduled once, in the constructor, and not per opening, so the work is
    // skipped here while the panel is not shown.
    if (isShown())
        updateUserPanel();
}

void CGameUserPanel::updateUserPanel()
{
    // The two halves are independent: if one row is missing, its labels keep their last text and
    // the other half is still brought up to date.
    if (const auto* row = BanneretConfig::instance()->GetDataByLevel(user().level); check(row, "GetDataByLevel failed"))
        showLevel(*row);
    if (const auto* row = VipConfig::instance()->GetVipConfigData(user().vipLevel);
        check(row, "GetVipConfigData failed"))
        showVipBonus(*row);
    m_salary->setText(utilString::resourcenumTostring(currentSalary()));
    // Tested on each refresh, so the button comes on by itself when the waiting time runs out,
    // without the panel being opened again.
    m_claim->setEnabled(gameData().GetRestTime(user().salaryTime) <= 0);
}

void CGameUserPanel::showLevel(const BanneretConfigData& row)
{
    const BanneretConfig& levels = *BanneretConfig::instance();
    const BanneretConfigData* next = levels.GetDataByLevel(row.BanneretLevel + 1);
    // At the highest level there is no next row, and the current one takes its place. The gauge
    // then measures prestige against the level's own requirement, and the salary shown as coming
    // is the present one.
    const BanneretConfigData& coming = next ? *next : row;
    m_rank->setText(row.BanneretName + " " + Strprintf("lv%d", row.BanneretLevel));
    m_levelGauge.show(user().prestige, coming.LevelPrestige);

    m_heroesPlaced->setText(Strprintf("%d/%d", methods().getMethodHeroNum(), row.MaxHeroInMethod));
    // This is looked up apart from the next level, because the level that brings more places may
    // be a later one. Without such a row the label is blank.
    const BanneretConfigData* roomier = levels.GetDataByLevel(levels.getNextUpMethodNumLv(row.BanneretLevel));
    m_nextPlace->setText(roomier ? Strprintf("%d%s%d%s", roomier->BanneretLevel, text("jikeshangzhen"),
                                             roomier->MaxHeroInMethod, text("ren"))
                                 : "");

    // The table writes an absent text as the word "null", so that has to be ruled out as well as a
    // missing next level.
    const bool hasNews = next && next->Text != "null";
    m_newsCaption->setVisible(hasNews);
    m_news->setText(hasNews ? next->Text : "");

    // The caption changes its wording at the highest level, and the value beside it is emptied.
    m_nextLevelCaption->setText(text(next ? "zhangmentishengzhi" : "zhangmenyimanji"));
    m_nextLevel->setText(next ? Strprintf("lv%d", next->BanneretLevel) : "");
    m_nextSalary->setText(utilString::resourcenumTostring(coming.Salary));
}

void CGameUserPanel::showVipBonus(const VipConfigData& row)
{
    const VipConfig& levels = *VipConfig::instance();
    m_vipLevel->setText(std::to_string(row.VIP_Level));
    // The gauge sets the player's VIP experience against what GetNextLevelExp() gives for the
    // present level.
    m_vipGauge.show(user().vipExp, levels.GetNextLevelExp(row.VIP_Level));

    const VipConfigData* next = levels.GetVipConfigData(row.VIP_Level + 1);
    m_nextVipCaption->setText(text(next ? "viptishengzhi" : "vipyimanji"));
    m_nextVipBadge->setVisible(next != nullptr);
    m_nextVipLevel->setText(next ? std::to_string(next->VIP_Level) : "");
    // The coefficient counts hundredths of a percent: 2500 is shown as 25%, and so is 2550,
    // because the division drops the rest. At the highest VIP level the present bonus is shown.
    m_nextBonus->setText(Strprintf("%d%%", (next ? *next : row).SalaryCoe / 100));
}

void CGameUserPanel::menu_AwardItem()
{
    playSound(sound::kCoins);
    // Nothing on the panel changes here. The coins wait for kSalaryTaken, and the button follows
    // salaryTime at the next refresh.
    sendAndLock(msg::TakeSalary{});
}

void CGameUserPanel::showAwardEffect()
{
    const Point target = getAwardIconTerminalPos(PureNumType::Copper, getContentSize());
    // The number of coins comes from the salary as it stands when the notice arrives, so a salary
    // of 0 is passed on if a table row is missing.
    for (int i = 0; i < getAwardIconNum(PureNumType::Copper, currentSalary()); ++i) {
        auto* coin = add(sprite(smallIconWithPureNumType(PureNumType::Copper)),
                         {.at = m_salaryIcon->getWorldPosition(), .z = kTopmostZ});
        // The coins are all created at once and wait their turn at the icon, so they start out
        // transparent; otherwise the whole pile would show from the beginning.
        coin->setOpacity(0);
        // Coin 0 starts at once and coin 3 after 0.45 seconds. Each then takes 1.51 seconds to
        // appear, fly and fade, and removes itself at the end, so nothing has to keep track of the
        // coins.
        coin->run(act::sequence(act::delay(kCoinInterval * static_cast<float>(i)), act::fadeIn(0.01f),
                                act::moveTo(0.5f, target), act::fadeOut(1), act::removeSelf()));
    }
}

} // namespace wuxia
