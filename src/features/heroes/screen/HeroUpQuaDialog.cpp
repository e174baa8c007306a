/*
 * Builds a dialog that plays a hero's gains as a timed sequence: names and old values pop in, new
 * values roll up, and stars or fireworks go off once the frame has scaled in. The constructor
 * creates every row at once and gives each effect its own start delay, so the order on screen
 * comes from those delays and not from callbacks between rows. The row effects are held by the
 * manager, which lets a touch or the ok button finish them early. The view must already hold the
 * risen hero, because the old attributes are worked back from it and only the old fight number is
 * passed in.
 */
#include "features/heroes/screen/HeroUpQuaDialog.h"

#include "base/Strings.h"
#include "config/HeroTables.h"
#include "data/ResourceData.h"
#include "engine/action/Animate.h"
#include "features/heroes/HeroView.h"
#include "features/heroes/HeroesGuideSteps.h"
#include "features/heroes/screen/GameHeroPanel.h"
#include "shell/guide/NewbieGuideHelper.h"
#include "toolkit/LayerTransiTion.h"
#include "toolkit/Layout.h"
#include "toolkit/MusicPlayer.h"
#include "toolkit/effects/Star.h"
#include "toolkit/text/CRollNumber.h"
#include "toolkit/text/ColorMultiLabel.h"

#include <array>

namespace wuxia {

using namespace act;
namespace {

constexpr int kOkSound = 5051;
constexpr int kFireworkSound = 5062;
// Places in the frame's own coordinates, paired by index with kStarScales. The middle star sits
// lowest and is the largest.
constexpr std::array<Point, 5> kStarArc{{{181, 413}, {222, 405}, {265, 400}, {308, 405}, {349, 413}}};
constexpr std::array<float, 5> kStarScales{0.63f, 0.66f, 0.70f, 0.66f, 0.63f};

// `plus` is filled in for an aptitude rise only; at 0 the row gets no plus label.
struct Row {
    std::string_view key;
    int before = 0;
    int after = 0;
    int plus = 0;
};

// Growth counts from level 2 on: base blood 100 with growth 20 at level 11 gives 100 + 20 * 10 =
// 300. A quality outside 1 to 5 gives the base alone, which covers the quality 0 that buildRows
// asks for when the hero is now at 1.
HeroAttributeData atQuality(const HeroConfigData& row, int level, int quality)
{
    if (quality < 1 || quality > 5)
        return row.base;
    return row.base + row.growth[static_cast<std::size_t>(quality - 1)] * (level - 1);
}

} // namespace

std::shared_ptr<DialogNodeActionItem> DialogNodeActionItem::create(Node* node, float delaySeconds)
{
    auto item = std::make_shared<DialogNodeActionItem>();
    item->m_node = node;
    // Saved before the node is changed below, because _scaleFinish restores exactly these three
    // values.
    item->m_scale = {node->getScaleX(), node->getScaleY()};
    item->m_anchor = node->getAnchor();
    item->m_position = node->getPosition();
    // The pop runs round the middle of the picture, which stays where it was.
    const Size size = node->getContentSize();
    node->setAnchor(kCenter);
    // Moves the position by the distance from the old anchor to the middle. A 100 by 20 node at
    // scale 1, anchored (0, 1) at (108, 344), goes to (158, 334) and so covers the same area.
    node->setPosition(item->m_position + Point{(0.5f - item->m_anchor.x) * size.width * item->m_scale.x,
                                               (0.5f - item->m_anchor.y) * size.height * item->m_scale.y});
    node->stopAllActions();
    node->setScale(1.2f);
    // The two scale steps take 0.2 seconds together, the same step that buildRows leaves between
    // one effect and the next. The callback shares ownership of the item, so the item outlives the
    // manager's list if the sequence is still running.
    node->run(sequence(hide(), delay(delaySeconds), show(),
                       scaleTo(0.1f, 1.3f * item->m_scale.x, 1.3f * item->m_scale.y),
                       scaleTo(0.1f, item->m_scale.x, item->m_scale.y), call(node, [item] { item->_scaleFinish(); })));
    return item;
}

std::shared_ptr<DialogNodeActionItem> DialogNodeActionItem::create(Label* node, float delaySeconds, std::int64_t from,
                                                                   std::int64_t to)
{
    auto item = std::make_shared<DialogNodeActionItem>();
    item->m_node = node;
    // Makes finish() take the rolling path. The saved scale, anchor and position stay unset, as a
    // roll does not move its label.
    item->m_scales = false;
    item->m_from = from;
    item->m_to = to;
    node->run(sequence(hide(), delay(delaySeconds), show(), call(node, [item] { item->_rollNumStart(); })));
    return item;
}

void DialogNodeActionItem::finish()
{
    if (!m_running)
        return;
    m_scales ? _scaleFinish() : _rollNumFinish();
}

void DialogNodeActionItem::_scaleFinish()
{
    // Reached both from the end of the sequence and from finish(); the exchange lets only the
    // first of them through.
    if (!std::exchange(m_running, false))
        return;
    Node* node = m_node.get();
    node->stopAllActions();
    // An early finish may come while the node is still hidden by its delay.
    node->setVisible(true);
    node->setScale(m_scale.x, m_scale.y);
    node->setAnchor(m_anchor);
    node->setPosition(m_position);
}

// The roller becomes a child of the label, and its callbacks hold the item through
// shared_from_this, which needs the item to be owned by a shared_ptr as create() makes it.
void DialogNodeActionItem::_rollNumStart()
{
    auto* roll = m_node->add(wuxia::create<CRollNumber>());
    roll->RollScore(
        m_from, m_to, 1.0f, [self = shared_from_this()](std::int64_t value) { self->_rollNumSetNum(value); },
        [self = shared_from_this()] { self->_rollNumFinish(); });
}

void DialogNodeActionItem::_rollNumSetNum(std::int64_t value)
{
    if (auto* text = dynamic_cast<Label*>(m_node.get()))
        text->setText(std::to_string(value));
}

void DialogNodeActionItem::_rollNumFinish()
{
    if (!std::exchange(m_running, false))
        return;
    Node* node = m_node.get();
    // Removing the children takes the roller away, so the label must carry no other children.
    // Stopping the actions cancels a roll still waiting for its delay; the final value is written
    // last, whichever stage the roll had reached.
    node->removeAllChildren();
    node->stopAllActions();
    node->setVisible(true);
    _rollNumSetNum(m_to);
}

bool DialogNodeActionManager::getIsRunningAction() const
{
    // Items that ended by themselves stay in the list but no longer count as running; an empty
    // list gives false.
    return std::ranges::any_of(m_items, [](const auto& item) { return item->isRunning(); });
}

void DialogNodeActionManager::itemsFinishAction()
{
    for (const auto& item : m_items)
        item->finish();
    m_items.clear();
}

HeroUpQuaDialog::HeroUpQuaDialog(int heroId, int oldFightNum, bool aptitude) : m_heroId(heroId), m_aptitude(aptitude)
{
    setTouchPriority(heroScreen::kRiseDialog);
    // Shared by the dimmer and the frame. The frame is fully in 0.4 seconds later, at 2.2 or 1.2,
    // before the first row starts at 2.6 or 2.0 in buildRows. Change these numbers together.
    const float wait = aptitude ? 1.8f : 0.8f;
    Node* dim = add(dimmer(), {.z = -2, .visible = false});
    dim->run(sequence(delay(wait), show()));

    m_frame = add(nineSlice("t_zhutikuang_011.png", {531, 480}), {.at = fromTopLeft(480, 318), .tag = 1});
    m_frame->add(nineSlice("t_zhutikuang_012.png", {425, 361}), {.at = {265.5f, 271}});
    m_frame->add(sprite("t_biaoti_003.png"), {.at = {265.5f, 423}, .anchor = kRight});
    m_frame->add(mirroredSprite("t_biaoti_003.png"), {.at = {265.5f, 423}, .anchor = kLeft});

    // Without a hero in the view the dialog still opens with its ok button, but has no name and no
    // rows.
    const std::optional<HeroView> hero = viewHero(heroId);
    m_aptitudeLevel = hero ? hero->aptitudeLevel : 0;
    m_frame->add(sprite(aptitude ? "xkcz_zizhitisheng_01.png" : "xkcz_pinzhitisheng_01.png"),
                 {.at = {265.5f, aptitude ? 442.f : 450.f}});
    // Above level 5 the first tier is drawn as already earned. These stars lie at z 2, over the
    // pictures that _showStarEffect adds at z 1 and under the new stars at z 3.
    if (aptitude && m_aptitudeLevel > 5)
        for (std::size_t i = 0; i < kStarArc.size(); ++i)
            m_frame->add(sprite("xkcz_xingxing_09.png"), {.at = kStarArc[i], .z = 2, .scale = kStarScales[i]});
    // The picture and its flipped copy meet at the group's origin, so turning the group spins both
    // round that point.
    Node* glow = m_frame->add(group(), {.at = {265.5f, 450}, .z = -1});
    glow->add(sprite("xkcz_guang.png"), {.anchor = kBottom});
    auto* lower = glow->add(sprite("xkcz_guang.png"), {.anchor = kTop});
    lower->setFlipY(true);
    glow->run(forever(rotateBy(6, 360)));

    if (hero) {
        const Color quality = ResourceData::GetColorByQua(hero->quality);
        if (aptitude) {
            Node* name = m_frame->add(label(hero->name(), 25, quality), {.at = {265.5f, 368}});
            m_actions.addScaleIn(name, 2.0f);
        } else {
            auto* line = m_frame->add(richLabel({{hero->name(), quality},
                                                 {Strprintf(" %s ", text("pinzhitisheng_title")), kIvoryText},
                                                 {ResourceData::GetStrByQua(hero->quality), quality}},
                                                25, 1000));
            // Centres the line on (265.5, 395) by shifting it half its size left and up: 200 by 30
            // goes to (165.5, 410).
            line->setPosition({265.5f - line->getWidth() / 2, 395 + line->getHeight() / 2});
        }
        buildRows(oldFightNum);
    }

    Node* ok = m_frame->add(menu(heroScreen::kRiseDialogMenu), {.z = 2})
                   ->add(captionButton("t_anniu_054.png", {"queding", 30, kIvoryText}, [this] { _menu_ok(); }),
                         {.at = {265.5f, 54}});
    // The promotion guide's ring moves here from the fragment bar, which the dialog covers.
    guide().registerButton(kPromoteRiseOk, ok);

    m_frame->setVisible(false);
    // This sequence is not in m_actions, so a touch that finishes the rows does not hurry the
    // frame, the stars or the fireworks.
    m_frame->run(sequence(delay(wait), show(), LayerTransiTion::LayerScaleBackIn(0.4f),
                          call(this, [this] { m_aptitude ? _showStarEffect() : _showFirework(); })));
    setTouchEnabled(true);
}

void HeroUpQuaDialog::buildRows(int oldFightNum)
{
    // The optional is read unchecked; the constructor calls this only after finding the hero.
    const std::optional<HeroView> hero = viewHero(m_heroId);
    const HeroConfigData& config = *hero->row;
    std::vector<Row> rows;
    const std::array<std::string_view, 5> keys{"qixue", "wugong", "wufang", "juegong", "juefang"};
    if (m_aptitude) {
        const HeroAttributeData after = hero->totalAttributes();
        const auto* now = AptitudeConfig::instance()->GetAptitudeConfigData(hero->aptitudeLevel);
        const auto* was = AptitudeConfig::instance()->GetAptitudeConfigData(hero->aptitudeLevel - 1);
        // The gain is this aptitude level's config minus the previous level's, a missing row
        // counting as zeros. The old value is then the total less the gain: 1200 now with a gain
        // of 150 shows 1050 before.
        const HeroAttributeData gain =
            (now ? now->attributes : HeroAttributeData{}) + (was ? was->attributes : HeroAttributeData{}) * -1;
        const std::array<int, 5> a{after.blood, after.phyAttack, after.phyDF, after.uniAttack, after.uniDF};
        const std::array<int, 5> g{gain.blood, gain.phyAttack, gain.phyDF, gain.uniAttack, gain.uniDF};
        for (std::size_t i = 0; i < keys.size(); ++i)
            rows.push_back({keys[i], a[i] - g[i], a[i], g[i]});
    } else {
        // Both sides are base and growth only, at the current level, so the difference is purely
        // that of one quality step.
        const HeroAttributeData before = atQuality(config, hero->level, hero->quality - 1);
        const HeroAttributeData after = atQuality(config, hero->level, hero->quality);
        const std::array<int, 5> b{before.blood, before.phyAttack, before.phyDF, before.uniAttack, before.uniDF};
        const std::array<int, 5> a{after.blood, after.phyAttack, after.phyDF, after.uniAttack, after.uniDF};
        for (std::size_t i = 0; i < keys.size(); ++i)
            rows.push_back({keys[i], b[i], a[i]});
    }
    rows.push_back({"zhandouli", oldFightNum, hero->fightNum});

    // `t` is when the current row starts. A first row from 2.0 without a plus shows its name at
    // 2.0, old value at 2.2, arrow at 2.4 and roll at 2.6, and the next row starts at 3.6. A plus
    // label pushes everything after it back by 0.2.
    float t = m_aptitude ? 2.6f : 2.0f;
    float y = 344;
    for (std::size_t index = 0; index < rows.size(); ++index, y -= 35) {
        const Row& row = rows[index];
        const bool fight = row.key == "zhandouli";
        Label* name = m_frame->add(label(Strprintf("%s: ", text(row.key)), 20, fight ? kGoldText : kLackText),
                                   {.at = {108, y}, .anchor = kTopLeft});
        Label* before = m_frame->add(label(std::to_string(row.before), 20),
                                     {.at = {108 + name->getWidth(), y}, .anchor = kTopLeft});
        m_actions.addScaleIn(name, t);
        float cursor = t + 0.2f;
        m_actions.addScaleIn(before, cursor);
        if (m_aptitude && row.plus >= 1) {
            Label* plus = m_frame->add(label(Strprintf("+%d", row.plus), 20, kGainText),
                                       {.at = {108 + name->getWidth() + before->getWidth(), y}, .anchor = kTopLeft});
            cursor += 0.2f;
            m_actions.addScaleIn(plus, cursor);
        }
        cursor += 0.2f;
        m_actions.addScaleIn(m_frame->add(sprite("xkcz_jiantou_1.png"), {.at = {294, y - 10}}), cursor);
        const float rollStart = cursor + 0.2f;
        m_actions.addRoll(m_frame->add(label("0", 20, kGainText), {.at = {315, y}, .anchor = kTopLeft}), rollStart, 0,
                          row.after);
        t = rollStart + 1;
        if (row.after > row.before) {
            m_actions.addScaleIn(m_frame->add(sprite("xkcz_jiantou_2.png"), {.at = {395, y - 8}}), t);
            // The first row's rise arrow pops together with the second row's name; later rows hold
            // the next one back until their arrow is done.
            if (index >= 1)
                t += 0.2f;
        }
    }
}

void HeroUpQuaDialog::_showStarEffect()
{
    for (std::size_t i = 0; i < kStarArc.size(); ++i)
        m_frame->add(sprite("ico_star_big_02.png"), {.at = kStarArc[i], .z = 1, .scale = kStarScales[i]});
    float wait = 0;
    // Only the current tier is played, half a second apart: level 7 plays stars 5 and 6 at 0 and
    // 0.5 seconds, level 3 plays 0, 1 and 2.
    for (int i = m_aptitudeLevel > 5 ? 5 : 0; i < m_aptitudeLevel; ++i, wait += 0.5f)
        m_frame->run(sequence(delay(wait), call(m_frame, [this, i] { _createEffectStar(i); })));
}

void HeroUpQuaDialog::_createEffectStar(int index)
{
    const bool firstTier = index < 5;
    const auto place = static_cast<std::size_t>(firstTier ? index : index - 5);
    // Index 7 maps to place 2 of the second tier; an index of 10 or more has no place and shows
    // nothing.
    if (place >= kStarArc.size())
        return;
    auto* star = m_frame->add(create<Star>(), {.z = 3, .scale = kStarScales[place]});
    star->runStar(kStarArc[place], firstTier);
}

void HeroUpQuaDialog::_showFirework()
{
    playFireworkEffect(this);
}

void HeroUpQuaDialog::playFireworkEffect(Node* stage)
{
    const std::array<Point, 3> places{{{-200, 150}, {150, 130}, {0, -160}}};
    for (std::size_t i = 0; i < places.size(); ++i) {
        // Picks animations 04, 05 and 06, started 0.2 seconds apart. Each sprite removes itself,
        // so the stage has nothing to clean up.
        const int number = 4 + static_cast<int>(i);
        auto* firework = stage->add(sprite(), {.at = screenCenter() + places[i], .z = 5});
        firework->run(sequence(delay(0.2f * static_cast<float>(i)),
                               animate(Strprintf("texiao/ui/tx_yanhua_%02d/tx_yanhua_%02d.ani", number, number)),
                               removeSelf()));
    }
    playSound(kFireworkSound);
}

bool HeroUpQuaDialog::onTouchBegan(const Touch& /*touch*/)
{
    if (m_actions.getIsRunningAction())
        m_actions.itemsFinishAction();
    return true;
}

void HeroUpQuaDialog::_menu_ok()
{
    // While row effects run, a press only finishes them; it takes another press to close.
    if (m_actions.getIsRunningAction())
        return m_actions.itemsFinishAction();
    // Presses during the closing animation stop here, so the guide advances and the removal is
    // queued just once.
    if (std::exchange(m_closing, true))
        return;
    m_frame->run(sequence(LayerTransiTion::LayerScaleBackOut(0.4f), call(this, [this] { _removeSelf(); })));
    guide().advance(kPromoteRiseOk);
    playSound(kOkSound);
}

} // namespace wuxia
