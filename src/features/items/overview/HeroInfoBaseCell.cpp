/*
 * Builds one page of a hero table and fills it from the hero at the page's index. onCreateViewCell
 * makes the widgets and ends with onUpdateViewCell, which rereads the list for the current mode
 * and writes that hero's values into them. The mode must be set before creation, since it decides
 * the layout as well as the list. A tap on the figure's button looks up the node tree for the
 * enclosing tab.
 */
#include "features/items/overview/HeroInfoBaseCell.h"

#include "base/Format.h"
#include "config/HeroTables.h"
#include "data/ResourceData.h"
#include "data/heroes/HeroManager.h"
#include "engine/nodes/ProgressTimer.h"
#include "features/items/overview/OverviewPanel.h"
#include "features/items/overview/PartyLabel.h"
#include "toolkit/Layout.h"
#include "toolkit/views/CTableViewControl.h"
#include "widgets/HeroModelNode.h"

namespace wuxia {
namespace {

// Starts at the parent, so the node itself is never the answer, and gives null when the root is
// passed without a match.
template <class T>
T* ancestorOf(const Node* node)
{
    for (Node* up = node->getParent(); up; up = up->getParent())
        if (auto* found = dynamic_cast<T*>(up))
            return found;
    return nullptr;
}

} // namespace

Point HeroInfoBaseCell::middle() const
{
    return getContentSize().center();
}

Point HeroInfoBaseCell::corner() const
{
    return middle() + Point{-178, 238};
}

std::vector<HeroInfo*> HeroInfoBaseCell::heroesOfMode() const
{
    return m_isFiredHeros ? heroes().GetFiredHeros() : heroes().GetActiveHeros();
}

bool HeroInfoBaseCell::isInTableView(const Node* node) const
{
    const auto* table = ancestorOf<CTableViewControl>(this);
    return table && table->getIsNodeVisible(node);
}

void HeroInfoBaseCell::onCreateViewCell(int index)
{
    const Point c = middle(), b = corner();
    if (m_isFiredHeros) {
        add(sprite("under_zhujuedi_01.png"), {.at = b + Point{-4, 8}, .anchor = kTopLeft});
        // An empty page keeps just this frame. m_name stays null, and onUpdateViewCell takes that
        // as the sign to leave the page alone.
        if (index >= static_cast<int>(heroesOfMode().size()))
            return;
    }
    // Children from here on are shifted below for dismissed heroes; the frame above is left out.
    const std::size_t firstMoved = getChildren().size();
    m_nameRow = add(group(), {.at = {c.x + 10, b.y - 21}, .anchor = kCenter, .tag = 10001});
    m_name = m_nameRow->add(label("", 20), {.anchor = kRight, .tag = 10002});
    m_role = m_nameRow->add(sprite(), {.anchor = kLeft, .tag = 10003});
    add(label(text("dengji"), 20, kPlainText), {.at = {c.x - 2, b.y - 40}, .anchor = kTopRight});
    m_level = add(label("", 20, kValueText), {.at = {c.x + 8, b.y - 40}, .anchor = kTopLeft, .tag = 10004});

    auto* frame = add(sprite("t_xuetiaokuang_001.png"), {.at = {c.x, b.y - 90}});
    m_expBar = frame->add(create<ProgressTimer>("t_xuetiao_001.png"), {.at = centerOf(frame), .z = 1, .tag = 10005});
    m_expBar->setMidpoint(kLeft);
    m_expBar->setBarChangeRate({1, 0});
    m_exp = frame->add(label("", 15), {.at = centerOf(frame), .z = 2, .tag = 10006});

    m_model = add(create<HeroModelNode>(), {.at = {c.x, b.y - 300}, .z = 3, .tag = 10008});
    m_metaMenu = m_model->add(menu(overviewPriority::kTable), {.at = {70, 10}, .tag = 10009});
    m_metaButton = m_metaMenu->add(tapArea({50, 50}, [this] { _showMetaInfo(); }));

    add(sprite("t_wenzi_zhandouli.png"), {.at = {b.x + 131, b.y - 384}, .z = 2});
    add(sprite("t_shuzhiditu_001.png"), {.at = {b.x + 195, b.y - 384}});
    m_fightNum =
        add(label("", 18, kValueText), {.at = {b.x + 180, b.y - 373}, .anchor = kTopLeft, .z = 1, .tag = 10007});

    // The frame stays where it is, as on a page without a hero: moved with the rest, the frames of filled pages would
    // stand off those of empty ones.
    if (m_isFiredHeros)
        for (std::size_t child = firstMoved; child < getChildren().size(); ++child)
            getChildren()[child]->setPosition(getChildren()[child]->getPosition() + Point{4, -8});

    // The badge is added after the shift, so it has its own x for each mode instead.
    const float badgeX = m_isFiredHeros ? c.x - 100 : c.x - 75;
    m_party = add(create<PartyLabel>(Point{badgeX, b.y - 220}, Point{badgeX, b.y - 230}), {.z = 5, .tag = 10011});
    if (m_isFiredHeros)
        m_model->setVisible(false);
    // Comes last because it writes into the widgets made above. The call is virtual, so a derived
    // cell's own update runs here.
    onUpdateViewCell(index);
}

void HeroInfoBaseCell::onUpdateViewCell(int index)
{
    CTableViewCell::onUpdateViewCell(index);
    const std::vector<HeroInfo*> list = heroesOfMode();
    if (!m_name || index < 0 || index >= static_cast<int>(list.size()))
        return;
    const HeroInfo& hero = *list[index];
    const HeroConfigData* row = HeroConfig::instance()->GetHeroConfig(hero.heroId);
    if (!check(row, "GetHeroConfig failed"))
        return;
    m_heroId = hero.heroId;

    m_name->setText(row->Hero_Name);
    m_name->setColor(ResourceData::GetColorByQua(hero.quality));
    m_role->setPicture(Strprintf("icon_dingwei/word_dingwei_%02d.png", row->Hero_Dir));
    // Name and role stand together in the middle of the row.
    const float n = m_name->getWidth(), seam = n - (n + m_role->getWidth()) / 2;
    // The name ends at the seam and the role begins there. With widths 80 and 40 the seam is 80 -
    // 60 = 20: the name covers -60 to 20, the role 20 to 60, and the pair is centred on 0.
    m_name->setX(seam);
    m_role->setX(seam);

    const HeroExpConfig& levels = *HeroExpConfig::instance();
    m_level->setText(hero.level >= levels.GetMaxLevel() ? text("manji") : Strprintf("%d%s", hero.level, text("ji")));
    const HeroExpConfigData* need = levels.GetHeroExpConfigData(hero.level);
    const int needed = need ? need->Hero_Exp : 0;
    // A level without a needed amount shows a full bar. Otherwise 50 of 200 gives 25; the casts
    // keep the division from dropping the fraction.
    m_expBar->setPercentage(needed > 0 ? 100.0f * static_cast<float>(hero.exp) / static_cast<float>(needed) : 100);
    m_exp->setText(Strprintf("%d/%d", hero.exp, needed));
    m_fightNum->setText(std::to_string(hero.getFightNum()));

    if (!m_isFiredHeros)
        m_model->setHeroInfo(hero.heroId, hero.quality, true, true);
    m_metaButton->setEnabled(hero.metaId != 0);
    m_party->setPartyId(row->Party);
}

void HeroInfoBaseCell::setHeroModelPriority(int priority)
{
    if (m_model)
        m_model->setTouchPriority(priority);
}

void HeroInfoBaseCell::_showMetaInfo()
{
    // The button can belong to a page that is scrolled out of view; a tap there must not open
    // anything.
    if (!isInTableView(m_metaButton))
        return;
    // Read again, as the list may be shorter now than when the page was filled.
    const std::vector<HeroInfo*> list = heroesOfMode();
    if (getIndex() < 0 || getIndex() >= static_cast<int>(list.size()))
        return;
    if (auto* tab = ancestorOf<OverviewBaseLayer>(this))
        tab->showMetaInfoNode(list[getIndex()]->heroId);
}

} // namespace wuxia
