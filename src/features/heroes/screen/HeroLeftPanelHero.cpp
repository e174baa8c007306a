/*
 * Shows two lists behind two tabs: the heroes in view, and those that can still be recruited with
 * fragments. The panel keeps both lists and shows one at a time, and each list builds one kind of
 * row. Rows find their hero by index through rowIds, so a list and its rows must use the same
 * fragments flag. Calls to updateData redraw the rows, while per-frame updates pick up a changed
 * length, the selection, red points and fragment counts. Viewing another player turns off the
 * fragments tab, the red points and the arrows.
 */
#include "features/heroes/screen/HeroLeftPanelHero.h"

#include "base/Check.h"
#include "base/Strings.h"
#include "config/CharacterManager.h"
#include "config/HeroTables.h"
#include "data/ResourceData.h"
#include "data/heroes/HeroManager.h"
#include "data/heroes/PackManager.h"
#include "engine/nodes/ProgressTimer.h"
#include "features/heroes/HeroView.h"
#include "features/heroes/HeroesGuideSteps.h"
#include "features/heroes/screen/GameHeroPanel.h"
#include "features/heroes/screen/HeroScreenHooks.h"
#include "protocol/messages/Inn.h"
#include "shell/guide/NewbieGuideHelper.h"
#include "shell/net/Messages.h"
#include "toolkit/Layout.h"
#include "toolkit/Style.h"
#include "toolkit/views/CTableViewLayer.h"
#include "toolkit/views/ScrollBar.h"

namespace wuxia {

using namespace act;
namespace {

constexpr Size kView{271, 434};
constexpr Size kCell{271, 113};
constexpr Color kLevelText = kStoneText;
constexpr float kButtonScale = 0.83f;
constexpr int kArrowBob = 1;

bool otherPlayer()
{
    return HeroViewing::instance()->m_heroPanelType == HeroViewing::Type::OtherPlayer;
}

GameHeroPanel* screen()
{
    return GameHeroPanel::getSingletonPtr();
}

// Gives both the length of a list and the hero behind each index, so the two agree. Fragments come
// from the screen alone and are empty without it; own heroes fall back to viewHeroIds when there
// is no screen.
std::vector<int> rowIds(bool fragments)
{
    const GameHeroPanel* panel = screen();
    if (fragments)
        return panel ? panel->notInviteHeroIds() : std::vector<int>{};
    if (HeroViewing::instance()->m_heroPanelType == HeroViewing::Type::Own && panel)
        return panel->heroIds();
    return viewHeroIds();
}

std::string headFrame(int quality)
{
    // Frame pictures are numbered 001 to 005, so the quality is held in that range: 0 gives 001
    // and 7 gives 005.
    return Strprintf("head/zhandou_touxiangkuang_%03d.png", std::clamp(quality, 1, 5));
}

std::string headPicture(const HeroConfigData& row)
{
    return Strprintf("head/%d.png", row.ModelId);
}

// The three nodes are siblings under the cell, not children of the trough, so hiding a gauge means
// hiding each of them.
struct Gauge {
    Node* ground;
    ProgressTimer* bar;
    Label* numbers;
};

/// A trough with its bar and numbers, its bottom-left corner at `at`.
Gauge addGauge(Node* cell, Point at, float fontSize, int firstTag)
{
    Node* ground = cell->add(sprite("xiakacaoz_suip_01.png"), {.at = at, .anchor = kBottomLeft, .tag = firstTag});
    // The bar and the numbers are placed in the cell's own coordinates, hence the middle of the
    // trough's bounds. A firstTag of 7 gives the tags 7, 8 and 9.
    const Point middle = ground->getBounds().center();
    auto* bar =
        cell->add(create<ProgressTimer>(Picture("xiakacaoz_suip_02.png")), {.at = middle, .z = 1, .tag = firstTag + 1});
    auto* numbers = cell->add(label("", fontSize), {.at = middle, .z = 2, .tag = firstTag + 2});
    return {ground, bar, numbers};
}

/// A row of the heroes of the view.
class HeroLeftPanelHeroMyHeroItem : public CTableViewCell {
public:
    HeroLeftPanelHeroMyHeroItem()
    {
        m_frame = add(sprite(), {.at = {62, 59}, .tag = 2});
        m_head = add(sprite(), {.at = {62, 59}, .z = 1, .tag = 3, .scale = 0.7f});
        add(sprite(), {.at = {19, 96}, .z = 6, .tag = 4});
        m_redPoint = add(sprite("zhujiemian_hongdian_001.png"), {.at = {25, 90}, .z = 6, .tag = 5, .visible = false});
        m_name = add(label("", 20), {.at = {115, 89}, .anchor = kLeft, .tag = 6});
        m_level = add(label("", 20, kLevelText), {.at = {210, 89}, .anchor = kLeft, .tag = 7});
        m_fightNum = add(label("", 18, kValueText), {.at = {119, 58}, .anchor = kLeft, .tag = 8});
        const Gauge gauge = addGauge(this, {107, 10}, 15, 8);
        // The trough goes untagged here: 8 is the fight number's.
        gauge.ground->setTag(kNoTag);
        m_bar = gauge.bar;
        m_exp = gauge.numbers;
        m_arrow = add(sprite("t_jiantou_0007.png"), {.at = {25, 25}, .z = 6, .tag = 11, .visible = false});
        m_selected = add(nineSlice("t_tubiaoxuanzhong_001.png", {274, 114}),
                         {.anchor = kBottomLeft, .z = 5, .tag = 1, .visible = false});
        add(nineSlice("t_fengexian_007.png", {283, 4}), {.at = {8, 0}, .anchor = kBottomLeft, .z = 3});
    }

    // An index beyond the list, or a hero that cannot be viewed, leaves the row's pictures and
    // texts as they were.
    void onUpdateViewCell(int index) override
    {
        const std::vector<int> ids = rowIds(false);
        if (index < 0 || index >= static_cast<int>(ids.size()))
            return;
        m_heroId = ids[static_cast<std::size_t>(index)];
        const std::optional<HeroView> hero = viewHero(m_heroId);
        if (!hero)
            return;
        m_frame->setPicture(headFrame(hero->quality));
        m_head->setPicture(headPicture(*hero->row));
        m_name->setText(hero->name());
        m_name->setColor(ResourceData::GetColorByQua(hero->quality));
        m_level->setText(Strprintf("lv%d", hero->level));
        m_fightNum->setText(Strprintf("%s: %d", text("zhandouli"), hero->fightNum));
        const auto* level = HeroExpConfig::instance()->GetHeroExpConfigData(hero->level);
        // A level without a config row counts as needing 0, which empties the bar instead of
        // dividing by zero. With 250 of 1000 the bar stands at 25.
        const int need = level ? level->Hero_Exp : 0;
        m_bar->setPercentage(need > 0 ? 100.f * static_cast<float>(hero->exp) / static_cast<float>(need) : 0);
        m_exp->setText(Strprintf("%d/%d", hero->exp, need));
        showRedPoint(hero->own);
        showArrow(*hero);
    }

    void onSelectViewCell() override
    {
        CTableViewCell::onSelectViewCell();
        // Only tells the screen which hero is chosen; the highlight follows in update, which
        // compares the screen's hero with this row's.
        if (GameHeroPanel* panel = screen(); panel && m_heroId > 0)
            panel->selectHeroId(m_heroId);
    }

    void onEnter() override
    {
        CTableViewCell::onEnter();
        scheduleUpdate();
    }

    // The highlight is checked on each frame while the row is shown, the red point only about once
    // a second. With frames of 0.25 s the fifth one refreshes it, as 1.25 is the first sum above
    // 1, and the count starts again from 0.
    void update(float dt) override
    {
        if (!isShown())
            return;
        m_elapsed += dt;
        if (!otherPlayer() && m_elapsed > 1) {
            m_elapsed = 0;
            showRedPoint(heroes().GetHeroByID(m_heroId));
        }
        const GameHeroPanel* panel = screen();
        m_selected->setVisible(panel && m_heroId != 0 && panel->getHeroId() == m_heroId);
    }

private:
    // Accepts null, which simply hides the point, so callers can pass the result of a lookup
    // directly.
    void showRedPoint(const HeroInfo* hero)
    {
        m_redPoint->setVisible(!otherPlayer() && hero && hero->getIsShowRedPoint());
    }

    void showArrow(const HeroView& hero)
    {
        const std::optional<int> pieces = piecesForNextQuality(*hero.row, hero.quality);
        // The arrow needs a hero of the player's own that can be raised, has a quality of at most
        // 4 and has enough fragments: if 30 are needed, 30 show it and 29 do not. The test of
        // pieces must come before it is read, as it may hold no value.
        const bool canRise = !otherPlayer() && hero.row->Nurturance != 0 && hero.quality <= 4 && pieces &&
                             pack().GetPackItemNum(hero.row->PieceId) >= *pieces;
        m_arrow->setVisible(canRise);
        // A refill can come while the arrow is already moving, so the test keeps a second bob from
        // being started on top of the first. Both moves go to fixed points, so a bob stopped
        // halfway starts again without drifting.
        if (canRise && !m_arrow->isRunningAction(kArrowBob))
            m_arrow->run(forever(sequence(moveTo(0.5f, {25, 30}), moveTo(0.5f, {25, 25}))), kArrowBob);
        else if (!canRise)
            m_arrow->stopAction(kArrowBob);
    }

    int m_heroId = 0;
    float m_elapsed = 0;
    Sprite* m_frame;
    Sprite* m_head;
    Node* m_redPoint;
    Label* m_name;
    Label* m_level;
    Label* m_fightNum;
    ProgressTimer* m_bar;
    Label* m_exp;
    Sprite* m_arrow;
    Node* m_selected;
};

/// A row of a hero not recruited yet: the fragments held, or the invite button once they are all there.
class HeroLeftPanelHeroFragmentItem : public CTableViewCell {
public:
    HeroLeftPanelHeroFragmentItem()
    {
        m_frame = add(sprite(), {.at = {62, 59}, .tag = 1});
        m_head = add(sprite(), {.at = {62, 59}, .z = 1, .tag = 2, .scale = 0.7f});
        m_name = add(label("", 20), {.at = {125, 86}, .anchor = kLeft, .tag = 4});
        add(nineSlice("t_fengexian_007.png", {283, 4}), {.at = {8, 0}, .anchor = kBottomLeft});
        const Gauge gauge = addGauge(this, {111, 33}, 18, 7);
        m_ground = gauge.ground;
        m_bar = gauge.bar;
        m_count = gauge.numbers;
        // The button and the tap on the row both end in _click, so either one recruits.
        m_invite = add(menu(heroScreen::kMenus), {.z = 2, .tag = 5})
                       ->add(button("t_anniu_054.png", [this] { _click(); }), {.at = {170, 40}, .tag = 6});
        m_invite->setScale(kButtonScale);
        // The caption is a child of the shrunken button, so it is scaled by 1 / 0.83, about 1.2,
        // to bring its letters back to their full size of 25.
        m_invite->add(label(text("yaoqing"), 25, heroScreen::kButtonText),
                      {.at = centerOf(m_invite), .z = 2, .scale = 1 / kButtonScale});
    }

    // An index beyond the list keeps the hero the row had before, and refresh does nothing for an
    // id without a config row.
    void onUpdateViewCell(int index) override
    {
        const std::vector<int> ids = rowIds(true);
        if (index >= 0 && index < static_cast<int>(ids.size()))
            m_heroId = ids[static_cast<std::size_t>(index)];
        refresh();
    }

    void onSelectViewCell() override
    {
        CTableViewCell::onSelectViewCell();
        _click();
    }

    void onEnter() override
    {
        CTableViewCell::onEnter();
        scheduleUpdate();
    }

    // Runs on each frame, so new fragments move the bar or bring up the button without a refill of
    // the list.
    void update(float /*dt*/) override { refresh(); }

private:
    // Switches the row between the gauge and the invite button, so that only one of them is
    // visible. With 12 of 30 fragments the bar stands at 40 and the text reads 12/30; at 30 the
    // button takes their place.
    void refresh()
    {
        const HeroConfigData* row = HeroConfig::instance()->GetHeroConfig(m_heroId);
        if (!row)
            return;
        m_frame->setPicture(headFrame(row->Hero_Qua));
        m_head->setPicture(headPicture(*row));
        m_name->setText(row->Hero_Name);
        m_name->setColor(ResourceData::GetColorByQua(row->Hero_Qua));
        const int held = pack().GetPackItemNum(row->PieceId);
        const bool enough = held >= row->InviteNum;
        for (Node* node : {static_cast<Node*>(m_ground), static_cast<Node*>(m_bar), static_cast<Node*>(m_count)})
            node->setVisible(!enough);
        m_invite->setVisible(enough);
        if (!enough) {
            m_bar->setPercentage(row->InviteNum > 0 ? 100.f * static_cast<float>(held) / row->InviteNum : 0);
            m_count->setText(Strprintf("%d/%d", held, row->InviteNum));
            // A hidden button must not keep the guide's mark, since the same cell may have shown a
            // recruitable hero before.
            m_invite->removeChildByTag(NewbieGuideHelper::kMarkTag);
        } else {
            guide().registerButton(kRecruitInviteButton, m_invite);
            if (Node* mark = m_invite->findChild(NewbieGuideHelper::kMarkTag))
                NewbieGuideHelper::circleRunAction(mark);
        }
    }

    void _click()
    {
        const HeroConfigData* row = HeroConfig::instance()->GetHeroConfig(m_heroId);
        if (!row)
            return;
        // The count is tested again because a tap on the row arrives here even while the button is
        // hidden. With too few fragments the tap opens the trace instead of sending anything.
        if (pack().GetPackItemNum(row->PieceId) < row->InviteNum) {
            // The hook may be unset and may return null; in both cases the tap has no effect. The
            // trace is added to the screen, not to this row.
            const auto& make = heroScreenHooks().makeFragmentTrace;
            if (GameHeroPanel* panel = screen(); panel && make)
                if (Node* trace = make(m_heroId, row->Hero_Qua, row->InviteNum))
                    panel->add(trace, {.z = 9});
            return;
        }
        if (guide().isAt(kRecruitInviteButton))
            guide().finishId(GuideId::Recruit);
        recruitWithFragments(m_heroId);
    }

    int m_heroId = 0;
    Sprite* m_frame;
    Sprite* m_head;
    Label* m_name;
    Node* m_ground;
    ProgressTimer* m_bar;
    Label* m_count;
    MenuItem* m_invite;
};

} // namespace

// Recruiting goes out as an ImproveHero message that carries only the hero id. The fragments are
// not counted here; _click does that before it calls.
void recruitWithFragments(int heroId)
{
    sendAndLock(msg::ImproveHero{heroId});
}

// The scroll bar must exist before updateData(true), which ties it to the new table. That call
// also creates the table that update relies on.
HeroListNode::HeroListNode(bool fragments) : m_fragments(fragments)
{
    m_bar = add(create<ScrollBar>(fromTopLeft(302, 70), 482), {.tag = 1});
    updateData(true);
    scheduleUpdate();
}

int HeroListNode::rowCount() const
{
    return static_cast<int>(rowIds(m_fragments).size());
}

// Without rebuild only the rows in use are refilled, and a changed length is left to update. With
// rebuild the old table is removed and a new one made, so the bar has to be tied to it again.
void HeroListNode::updateData(bool rebuild)
{
    if (!rebuild) {
        if (m_table)
            m_table->UpdateCellUsed();
        return;
    }
    if (m_table)
        m_table->removeFromParent();
    ListOptions options{.view = kView, .cell = kCell, .count = rowCount(), .priority = heroScreen::kTables};
    if (m_fragments)
        options.makeCell = [] { return create<HeroLeftPanelHeroFragmentItem>(); };
    else
        options.makeCell = [] { return create<HeroLeftPanelHeroMyHeroItem>(); };
    m_table = add(listView(std::move(options)), {.at = fromTopLeft(31, 558)});
    m_bar->follow(m_table->getTableView());
}

// A hidden list does no work and catches up with a changed length on the first frame it is shown.
// Only the length is compared: heroes that change while their number stays the same are redrawn
// through updateData(false).
void HeroListNode::update(float /*dt*/)
{
    const bool visible = isShown();
    if (!visible) {
        m_wasVisible = false;
        return;
    }
    const bool appeared = !std::exchange(m_wasVisible, true);
    const int count = rowCount();
    if (count == m_table->getCellCount())
        return;
    // The own list goes back to its top; the fragments keep their place, within the new length.
    m_table->SetTableViewCellNum(count, m_fragments);
    if (!m_fragments)
        m_table->scrollToCell(0);
    (void)appeared;
}

HeroLeftPanelHero::HeroLeftPanelHero() : HeroLeftBasePanel(HeroLeftPanelType::HLPT_HERO)
{
    // The third picture is the disabled look. As selectPanel disables the tab of the list on show,
    // that picture marks the open tab.
    const auto tab = [](MenuItem::Callback callback) {
        auto* pressed = nineSlice("chongzhi_biaoqian_004.png", {122, 57});
        pressed->setColor(kPressedTint);
        return create<MenuItemScale>(nineSlice("chongzhi_biaoqian_004.png", {122, 57}), pressed,
                                     nineSlice("chongzhi_biaoqian_003.png", {122, 57}), std::move(callback),
                                     Press::Still);
    };
    auto* tabs = add(menu(heroScreen::kMenus), {.z = 5, .tag = 1});
    m_ownTab = tabs->add(tab([this] { _menu_myHero(); }), {.at = fromTopLeft(42, 65), .anchor = kTopLeft, .tag = 2});
    m_fragmentTab =
        tabs->add(tab([this] { _menu_fragment(); }), {.at = fromTopLeft(174, 65), .anchor = kTopLeft, .tag = 3});
    m_ownCaption = m_ownTab->add(sprite("xiakacaoz_wode.png"), {.at = centerOf(m_ownTab) - Point{0, 2}, .z = 1});
    m_fragmentTab->add(sprite("xiakacaoz_suipian.png"), {.at = centerOf(m_fragmentTab) - Point{0, 2}, .z = 1});
    m_lock = m_fragmentTab->add(
        sprite("jianzhuming_suoding.png"),
        {.at = Point{m_fragmentTab->getWidth() - 10, m_fragmentTab->getHeight() - 10}, .z = 2, .visible = false});
    guide().registerButton(kRecruitFragmentsTab, m_fragmentTab);
    add(nineSlice("t_fengexian_007.png", {275, 4}), {.at = fromTopLeft(30, 122), .anchor = kTopLeft, .z = 3});
    m_own = add(create<HeroListNode>(false), {.z = 4, .tag = 4});
    m_fragments = add(create<HeroListNode>(true), {.z = 4, .tag = 5});
    // Comes last because it enables, disables, shows and hides the tabs and lists created above.
    selectPanel(true);
}

// For another player the fragments are refused before anything changes, so the hero list stays
// open. The chosen tab is disabled, so tapping it again does nothing.
void HeroLeftPanelHero::selectPanel(bool ownHeroes)
{
    if (!ownHeroes && otherPlayer())
        return;
    m_showsOwn = ownHeroes;
    m_ownTab->setEnabled(!ownHeroes);
    m_fragmentTab->setEnabled(ownHeroes);
    m_own->setVisible(ownHeroes);
    m_fragments->setVisible(!ownHeroes);
}

void HeroLeftPanelHero::_menu_fragment()
{
    guide().advance(kRecruitFragmentsTab);
    selectPanel(false);
}

// The lock and the caption are set on each call, since the panel may turn from the player's own
// heroes to another player's. Both lists are refilled, the hidden one too, so switching tabs needs
// no refill of its own.
void HeroLeftPanelHero::updateData()
{
    if (!isCurrent())
        return;
    const bool other = otherPlayer();
    m_lock->setVisible(other);
    m_ownCaption->setPicture(other ? "xiakacaoz_tade.png" : "xiakacaoz_wode.png");
    m_own->updateData(false);
    m_fragments->updateData(false);
}

} // namespace wuxia
