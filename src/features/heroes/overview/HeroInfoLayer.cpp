/*
 * Shows a hero's table data on a dimmed page with a playable figure and a scrolling list of
 * skills. The constructor builds everything from the hero's config row, so the page depends on the
 * hero id and not on an owned hero. Parts needed later are found again by tag rather than kept as
 * pointers: update() looks up the list and its arrows, _skill() the figure and its button. The
 * skill button and the figure work as a pair, the button being disabled when an action starts and
 * enabled again by the figure's callback.
 */
#include "features/heroes/overview/HeroInfoLayer.h"

#include "base/Check.h"
#include "base/Format.h"
#include "config/CharacterManager.h"
#include "config/HeroTables.h"
#include "config/SkillTables.h"
#include "data/ResourceData.h"
#include "data/heroes/HeroManager.h"
#include "features/battle/fighter/CharacterModels.h"
#include "shell/scene/Scenes.h"
#include "toolkit/Layout.h"
#include "toolkit/Style.h"
#include "toolkit/TouchPriorities.h"
#include "toolkit/resources/ResPerInitManager.h"
#include "toolkit/resources/utilZelo.h"
#include "toolkit/text/ColorMultiLabel.h"
#include "toolkit/utilUi.h"
#include "toolkit/views/ScrollView.h"
#include "widgets/HeroModelNode.h"

namespace wuxia {

using namespace act;
namespace {

// The height is three rows of kRow, 3 * 92 = 276; the starting offset and the arrow condition
// below count on that.
constexpr Size kList{337, 276};
constexpr float kRow = 92;
constexpr int kInfoZ = 9;

Node* plate(Node* parent, Point at, int z = 0)
{
    return parent->add(sprite("t_shuzhiditu_001.png"), {.at = at, .z = z});
}

// Stretches the line to 337, the width of the skill list, whatever the image measures. An image
// without width keeps its scale, which avoids a division by zero.
Node* separator(Node* parent, Point at, Point anchor)
{
    Node* line = parent->add(sprite("t_fengexian_004.png"), {.at = at, .anchor = anchor});
    if (line->getWidth() > 0)
        line->setScaleX(337 / line->getWidth());
    return line;
}

} // namespace

BriefSkillNode::BriefSkillNode(int skillId)
{
    // The size is set before the lookup, so an unknown skill still yields a node of normal size,
    // only empty. The height of 82 leaves a gap of 10 within the list's row of 92.
    setContentSize({309, 82});
    const UniConfigData* skill = UniConfig::instance()->GetUniConfigData(skillId);
    if (!check(skill, "GetUniConfigData failed"))
        return;
    add(label(skill->name, 18, kValueText), {.at = {12, 74}, .anchor = kLeft});
    add(label(Strprintf("%slv%d", text("zuigao"), UniEffectConfig::GetUniMaxLevel()), 18, kPlainText),
        {.at = {109, 74}, .anchor = kLeft});
    // Stars stand 21 apart from x 196, so three of them sit at 196, 217 and 238.
    for (int i = 0; i < skill->E; ++i)
        add(sprite("ico_star_big_01.png"), {.at = {196 + 21 * static_cast<float>(i), 74}, .scale = 0.3f});
    add(boxLabel(skill->description, 18, kPlainText, {290, 49}), {.at = {12, 61}, .anchor = kTopLeft});
    separator(this, {0, 0}, kBottomLeft);
}

HeroInfoLayer::HeroInfoLayer(int heroId) : m_heroId(heroId)
{
    add(dimmer(204), {.z = -2});
    const HeroConfigData* row = HeroConfig::instance()->GetHeroConfig(heroId);
    if (!check(row, "GetHeroConfig failed"))
        return;
    add(sprite("img/t_shuyebeijing_001.png"), {.at = fromTopLeft(68, 7), .anchor = kTopLeft, .z = -1});
    add(mirroredSprite("img/t_shuyebeijing_001.png"), {.at = fromTopLeft(480, 7), .anchor = kTopLeft, .z = -1});
    auto* buttons = add(menu(priority::kHeroInfoMenu), {.z = 5, .tag = kMenu});
    buttons->add(button("t_anniu_020.png", [this] { _exit(); }), {.at = fromTopLeft(835, 50)});
    add(sprite("img/xiakexiangxi_wenzi_xiakezhanshi.png"), {.at = fromTopLeft(278, 50)});
    // The backing is placed by its bottom edge, at 67 + 447 = 514, while the frame over it is
    // placed by its top at 67; both cover the same 349 by 447 area.
    add(create<ColorLayer>(kBlack, 128, Size{349, 447}), {.at = fromTopLeft(510, 67 + 447), .z = 2});
    Node* frame = add(sprite("img/t_zhuangshi_001.png"), {.at = fromTopLeft(510, 67), .anchor = kTopLeft, .z = 3});
    if (frame->getWidth() > 0 && frame->getHeight() > 0)
        frame->setScale(349 / frame->getWidth(), 447 / frame->getHeight());
    plate(this, fromTopLeft(598, 89));
    add(label(text("juezhaoxinxi"), 20, kPlainText), {.at = fromTopLeft(577, 89), .z = 4});
    plate(this, fromTopLeft(598, 410));
    add(label(text("xiakeshuxing"), 20, kPlainText), {.at = fromTopLeft(577, 410), .z = 4});
    for (const float down : {108.f, 433.f, 473.f})
        separator(this, fromTopLeft(515, down), kTopLeft)->setZ(4);
    // One attribute line: the base value followed by the growth from the first entry of the growth
    // table, so a base of 50 and a growth of 4 read "50+4".
    struct Line {
        std::string_view key;
        int base;
        int growth;
        Point at;
    };
    for (const Line& line : {Line{"wugong", row->base.phyAttack, row->growth[0].phyAttack, fromTopLeft(538, 443)},
                             Line{"wufang", row->base.phyDF, row->growth[0].phyDF, fromTopLeft(538, 482)},
                             Line{"juegong", row->base.uniAttack, row->growth[0].uniAttack, fromTopLeft(693, 443)},
                             Line{"juefang", row->base.uniDF, row->growth[0].uniDF, fromTopLeft(693, 482)}})
        add(richLabel({{Strprintf("%s : ", text(line.key)), kValueText},
                       {Strprintf("%d", line.base), kPlainText},
                       {Strprintf("+%d", line.growth), kGainText}},
                      18, 1000),
            {.at = line.at, .anchor = kLeft, .z = 4});

    plate(this, fromTopLeft(284, 91), -1);
    Node* naming = add(group(), {.at = fromTopLeft(279, 91)});
    Node* name = naming->add(label(row->Hero_Name, 20, ResourceData::GetColorByQua(row->Hero_Qua)), {.anchor = kRight});
    Node* role = naming->add(sprite(Strprintf("icon_dingwei/word_dingwei_%02d.png", row->Hero_Dir)), {.anchor = kLeft});
    // Centres name and role as one block around the group's origin. The name ends at the shift and
    // the role begins there: with widths 80 and 40 the shift is 20, the name spans -60 to 20 and
    // the role 20 to 60.
    const float shift = (name->getWidth() - role->getWidth()) / 2;
    name->setPosition({shift, 0});
    role->setPosition({shift, 0});
    plate(this, fromTopLeft(284, 132));
    add(label(text("dengji"), 20, kPlainText), {.at = fromTopLeft(276, 119), .anchor = kTopRight});
    add(label(Strprintf("%d%s", 1, text("ji")), 20, kValueText), {.at = fromTopLeft(286, 119), .anchor = kTopLeft});
    add(sprite("img/t_longbeijing_001.png"), {.at = fromTopLeft(115, 79), .anchor = kTopLeft});

    // The start and end calls have to stay paired around the figure's setup; an early return
    // between them would leave the first one open.
    ResPerInitManager::instance()->StartIgnoreRes();
    auto* model = add(create<HeroModelNode>(), {.at = fromTopLeft(282, 355), .z = 2, .tag = kModel});
    model->setHeroInfo(heroId, row->Hero_Qua, false, false);
    model->setIgnoreHeroClick(true);
    ResPerInitManager::instance()->EndIgnoreRes();

    add(sprite("t_wenzi_zhandouli.png"), {.at = fromTopLeft(237, 448), .z = 2});
    plate(this, fromTopLeft(301, 448));
    add(label(Strprintf("%d", heroes().getInitialFightNum(heroId)), 18, kValueText),
        {.at = fromTopLeft(296, 437), .anchor = kTopLeft, .z = 2});
    add(richLabel({{Strprintf("%s: ", text("zhandoupianhao")), kValueText}, {row->Char_Intro, kPlainText}}, 18),
        {.at = fromTopLeft(175, 517), .anchor = kLeft});
    auto* grey = sprite("button_juezhao_01.png");
    utilUi::setNodeGrayScale(grey);
    buttons->add(create<MenuItemScale>(sprite("button_juezhao_01.png"), nullptr, grey, [this] { _skill(); }),
                 {.at = fromTopLeft(364, 135), .anchor = kTopLeft, .tag = kSkillButton});

    const std::vector<int>& skills = row->Hero_SkillID;
    const auto n = static_cast<int>(skills.size());
    auto* list = add(create<ScrollView>(kList, ScrollDirection::Vertical, priority::kHeroInfoMenu),
                     {.at = fromTopLeft(516, 390), .anchor = kBottomLeft, .tag = kSkillList});
    list->getContainer()->setContentSize({kList.width, static_cast<float>(n) * kRow});
    // Since y grows upwards, the first skill gets the highest place: with five skills it sits at 4
    // * 92 = 368 and the last one at 0.
    for (int i = 0; i < n; ++i)
        list->getContainer()->add(create<BriefSkillNode>(skills[static_cast<std::size_t>(i)]),
                                  {.at = {0, static_cast<float>(n - i - 1) * kRow}, .anchor = kBottomLeft});
    // Brings the top of the content to the top of the view. Five skills are 460 high, and the
    // offset of -184 puts their upper edge at 276, the view's height. Two skills are 184 high and
    // are lifted by 92, so a short list also hangs from the top.
    list->setContentOffset({0, static_cast<float>(3 - n) * kRow});
    list->setAutoAdapt(true, kRow);
    // Up to three skills fit the view, so arrows and scrolling exist only from the fourth on.
    if (n >= 4) {
        Node* up =
            add(sprite("t_jiantou_003.png"), {.at = fromTopLeft(833, 133), .z = 2, .tag = kUpArrow, .rotation = -90});
        Node* down =
            add(sprite("t_jiantou_003.png"), {.at = fromTopLeft(833, 346), .z = 2, .tag = kDownArrow, .rotation = 90});
        for (Node* arrow : {up, down})
            arrow->run(forever(sequence(moveBy(0.5f, {0, 10}), moveBy(0.5f, {0, -10}))));
    } else {
        list->setTouchEnabled(false);
    }

    setTouchPriority(priority::kHeroInfo);
    setTouchEnabled(true);
    scheduleUpdate();
}

HeroInfoLayer::~HeroInfoLayer()
{
    // Only the id is kept, so the row is looked up again to learn which model to release; an id
    // without a row leaves nothing to do.
    if (const HeroConfigData* row = HeroConfig::instance()->GetHeroConfig(m_heroId))
        utilZelo::RemoveUnusedModel(row->ModelId);
}

// Shows an arrow only while there is more to see in its direction, with 5 points of tolerance at
// both ends. With five skills the offset runs from -184 at the top to 0 at the bottom: the up
// arrow appears above 276 - 460 + 5 = -179, the down arrow disappears from -5 on. Short lists have
// no arrows, so the method returns early for them.
void HeroInfoLayer::update(float /*dt*/)
{
    auto* list = findChild<ScrollView>(kSkillList);
    Node* up = findChild(kUpArrow);
    Node* down = findChild(kDownArrow);
    if (!list || !up || !down)
        return;
    const float y = list->getContentOffset().y;
    down->setVisible(y < -5);
    up->setVisible(y > list->getViewSize().height - list->getContentSize().height + 5);
}

void HeroInfoLayer::_exit()
{
    // Leaving the parent may end this layer's life, so nothing here should use its members
    // afterwards.
    removeFromParent();
}

// The button stays disabled until the figure reports the end of its action, so further taps cannot
// start a second one on top. If the figure or the button is not found, nothing is started or
// disabled.
void HeroInfoLayer::_skill()
{
    auto* model = findChild<HeroModelNode>(kModel);
    auto* skill = findChild(kMenu) ? findChild(kMenu)->findChild<MenuItem>(kSkillButton) : nullptr;
    if (!model || !skill)
        return;
    ResPerInitManager::instance()->StartIgnoreRes();
    model->setSkillFinishCallback([this] { _skillActionFinish(); });
    model->runSkillAction();
    ResPerInitManager::instance()->EndIgnoreRes();
    skill->setEnabled(false);
}

void HeroInfoLayer::_skillActionFinish()
{
    if (Node* buttons = findChild(kMenu))
        if (auto* skill = buttons->findChild<MenuItem>(kSkillButton))
            skill->setEnabled(true);
}

// The parent owns the new layer, which stays until its exit button removes it.
HeroInfoLayer* showHeroInfoLayer(int heroId, Node* parent)
{
    if (heroId == 0 || !parent)
        return nullptr;
    return parent->add(create<HeroInfoLayer>(heroId), {.z = kInfoZ});
}

} // namespace wuxia
