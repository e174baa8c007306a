/*
 * Shows what the receiver would have after a passing, sends the request and plays the ceremony
 * once it has succeeded. The constructor builds the two cards and the preview from the heroes'
 * data and starts listening for two notifications: one replaces m_added, the other reports that
 * the experience has passed. _menu_pass only checks and sends; the ceremony starts in
 * passExpCallback, which also sets m_done. From then on the start button and both ways back to the
 * choice do nothing, and only the exit is left.
 */
#include "features/growth/passing/PassExpPanel.h"

#include "config/HeroTables.h"
#include "config/SkillTables.h"
#include "data/ResourceData.h"
#include "data/heroes/HeroManager.h"
#include "data/heroes/PackManager.h"
#include "data/heroes/XinfaManager.h"
#include "features/growth/passing/PassExpAnimationLayer.h"
#include "features/growth/passing/PassExpChoosePanel.h"
#include "features/growth/passing/PassExpMessages.h"
#include "features/growth/passing/PassExpParts.h"
#include "features/heroes/HeroMessages.h"
#include "protocol/messages/Heroes.h"
#include "shell/net/Messages.h"
#include "shell/system/CGameSystem.h"
#include "shell/system/Prompts.h"
#include "toolkit/Layout.h"
#include "toolkit/TouchPriorities.h"
#include "toolkit/buttons/CControlTools.h"
#include "toolkit/buttons/MenuItemScale.h"
#include "toolkit/text/CColorLabel.h"
#include "widgets/HeroModelNode.h"

namespace wuxia {

using namespace act;
namespace {

constexpr int kMenuPriority = priority::kPassExpTransfer - 1;
constexpr std::string_view kCaption = "#f2c542";
constexpr std::string_view kValue = "#ffffff";
constexpr float kStarGap = 6;

const HeroInfo* ownHero(int heroId)
{
    return heroes().GetHeroByID(heroId);
}

std::string unchangedNote()
{
    return Strprintf(" #eb070e(%s)", text("bubian"));
}

std::string skillName(int skillId)
{
    const UniConfigData* skill = UniConfig::instance()->GetUniConfigData(skillId);
    // A skill without a table row gets an empty name, so its preview line still appears.
    return skill ? skill->name : "";
}

int skillStars(int skillId)
{
    const UniConfigData* skill = UniConfig::instance()->GetUniConfigData(skillId);
    return skill ? skill->E : 0;
}

} // namespace

PassExpHero::PassExpHero(int heroId)
{
    setContentSize({180, 282});
    m_name = add(label("", 20), {.at = {87, 317}, .tag = 1});
    add(label(text("dengji"), 20), {.at = {63, 292}});
    m_level = add(label("", 20, ResourceData::GetColorByQua(5)), {.at = {90, 292}, .anchor = kLeft, .tag = 2});
    add(label(text("xuanjie"), 20), {.at = {63, 267}});
    add(sprite("xiakecaoz_xiakedi_02.png"), {.at = {90, 47}});
    m_figure = add(wuxia::create<HeroModelNode>(), {.at = {90, 52}, .z = 1, .tag = 4});
    m_figure->setIgnoreHeroClick(true);
    setHeroId(heroId);
}

void PassExpHero::setHeroId(int heroId)
{
    const HeroInfo* hero = ownHero(heroId);
    // An unknown id leaves the card as it was.
    if (!hero)
        return;
    // m_rank is passed by reference, because showHero removes the old rank picture and stores the
    // new one there.
    passExp::showHero(*this, heroId, *hero, *m_name, *m_level, m_rank, {117, 267}, *m_figure);
}

void PassExpHero::setHeroVisible(bool visible)
{
    setVisible(visible);
}

PassExpPanel::PassExpPanel(int senderId, int receiverId, int itemUid)
    : m_senderId(senderId), m_receiverId(receiverId), m_itemUid(itemUid)
{
    setTouchPriority(priority::kPassExpTransfer);
    loadAtlas("passExp_panel.plist");
    add(dimmer(204), {.z = -2});
    add(nineSlice("wupin_zuiditoumingkuang_01.png", {899, 528}), {.at = fromTopLeft(21, 41), .anchor = kTopLeft});
    add(nineSlice("t_fengexian_007.png", {682, 4}), {.at = fromTopLeft(36, 415), .anchor = kTopLeft, .z = 3});
    add(sprite("t_jiantou_008.png"), {.at = fromTopLeft(340, 277), .anchor = kTopLeft, .z = 3})
        ->run(forever(sequence(moveBy(0.5f, {10, 0}), moveBy(0.5f, {-10, 0}))));

    m_sender = add(wuxia::create<PassExpHero>(senderId), {.at = fromTopLeft(103, 415), .z = 1, .tag = 1});
    m_receiver = add(wuxia::create<PassExpHero>(receiverId), {.at = fromTopLeft(443, 415), .z = 1, .tag = 2});

    Menu* buttons = add(menu(kMenuPriority), {.at = {0, 0}, .z = 6});
    m_exit = buttons->add(button("t_anniu_055.png", [this] { _menu_exit(); }),
                          {.at = fromTopLeft(868, 1), .anchor = kTopLeft});
    m_start = buttons->add(CControlTools::GetButton3("xkcz_chuangongkaishi_01.png", [this] { _menu_pass(); }),
                           {.at = fromTopLeft(780, 480)});
    // The tap areas lie over the cards and lead back to the choice; 90 is half of a card's width
    // of 180.
    buttons->add(tapArea({100, 150}, [this] { _menu_sender(); }), {.at = m_sender->getPosition() + Point{90, 100}});
    buttons->add(tapArea({100, 150}, [this] { _menu_receiver(); }), {.at = m_receiver->getPosition() + Point{90, 100}});

    buildPreview();
    const HeroInfo* sender = ownHero(senderId);
    const HeroInfo* receiver = ownHero(receiverId);
    // These values, taken from the two heroes as they are now, serve the ceremony unless a
    // kReceiverAddInfo notification replaces them first.
    if (sender && receiver)
        setReceiverAddInfo({receiverId, 0, receiver->level, sender->level, receiver->xuanRank, sender->xuanRank});
    observe(kExperiencePassed, [this] { passExpCallback(); });
    observe(kReceiverAddInfo, [this](const ReceiverAddInfo& added) { setReceiverAddInfo(added); });
    setTouchEnabled(true);
}

PassExpPanel* PassExpPanel::create(int senderId, int receiverId, int itemUid)
{
    CGameSystem* system = GetGameSystemPtr();
    return system ? system->add(wuxia::create<PassExpPanel>(senderId, receiverId, itemUid)) : nullptr;
}

void PassExpPanel::buildPreview()
{
    const HeroInfo* sender = ownHero(m_senderId);
    const HeroInfo* receiver = ownHero(m_receiverId);
    const HeroConfigData* senderRow = HeroConfig::instance()->GetHeroConfig(m_senderId);
    const HeroConfigData* receiverRow = HeroConfig::instance()->GetHeroConfig(m_receiverId);
    // The preview needs both heroes and both of their table rows; if one is missing the panel
    // opens without it.
    if (!sender || !receiver || !senderRow || !receiverRow)
        return;
    add(sprite("xkcz_chuangonghou_01.png"), {.at = fromTopLeft(85, 479)});
    add(label(receiverRow->Hero_Name, 20, ResourceData::GetColorByQua(receiverRow->Hero_Qua)),
        {.at = fromTopLeft(171, 443)});
    const auto line = [this](const std::string& markup, Point at) {
        return add(wuxia::create<CColorLabel>(markup, 18), {.at = at, .z = 3});
    };
    const auto note = [](bool unchanged) { return unchanged ? unchangedNote() : std::string(); };

    // The receiver ends with the higher of the two values and never loses any. A sender at 40 and
    // a receiver at 25 show 40; a sender at 20 and the same receiver show 25 with the unchanged
    // note. Rank and aptitude experience follow the same rule.
    const int level = std::max(sender->level, receiver->level);
    line(Strprintf("%s%s: %s%d", kCaption, text("dengji"), kValue, level) + note(receiver->level >= sender->level),
         fromTopLeft(247, 433));
    const int rank = std::max(sender->xuanRank, receiver->xuanRank);
    const XuanRankConfigData* rankRow = XuanRankConfig::instance()->GetXuanRankConfigData(rank);
    line(Strprintf("%s%s: %s%s", kCaption, text("liangong2"), kValue, rankRow ? rankRow->Name : "") +
             note(receiver->xuanRank >= sender->xuanRank),
         fromTopLeft(422, 433));
    const int aptitudeExp = std::max(sender->aptitudeExp, receiver->aptitudeExp);
    line(Strprintf("%s%s %s%d", kCaption, text("zizhijingyan"), kValue, aptitudeExp) +
             note(receiver->aptitudeExp >= sender->aptitudeExp),
         fromTopLeft(247, 459));

    // The aptitude's stars: the experience counts from the start of its level, and the top level has no partial star.
    line(Strprintf("%s%s:", kCaption, text("zizhi2")), fromTopLeft(422, 459));
    const int aptitude = std::max(sender->aptitudeLevel, receiver->aptitudeLevel);
    // The lookup answers with no value for a level that has no row, which is different from a need
    // of 0.
    const AptitudeStars stars = aptitudeStars(aptitude, aptitudeExp, [](int level) -> std::optional<int> {
        const auto* row = AptitudeExpConfig::instance()->GetAptitudeExpConfigData(level);
        return row ? std::optional(row->ExpNeed) : std::nullopt;
    });
    Node* starRow = add(group(), {.at = fromTopLeft(486, 467), .z = 3});
    passExp::StarRow aptitudeRow(starRow);
    aptitudeRow.show(stars.level, stars.progress, stars.expNeed, stars.nextExpNeed);
    // Each text keeps clear of the stars beside it: a note stands past the last star, and a long skill name pushes
    // its stars to the right.
    if (receiver->aptitudeLevel >= sender->aptitudeLevel && receiver->aptitudeExp >= sender->aptitudeExp)
        line(unchangedNote(),
             {std::max(fromTopLeft(570, 0).x, starRow->getPosition().x + aptitudeRow.reach()), fromTopLeft(0, 459).y});

    // Writes one skill with its level and puts its stars beside it. The words are created first,
    // because their measured width decides where the stars may begin.
    const auto skillLine = [&](std::string_view caption, const SkillStep& step, float down) {
        const CColorLabel* words =
            line(Strprintf("%s%s: %s%s lv%d", kCaption, text(caption), kValue, skillName(step.skillId), step.level) +
                     note(step.unchanged),
                 fromTopLeft(247, down));
        // The stars sit 8 lower than the text's coordinate, as in the aptitude row, where 459 goes
        // with 467.
        Node* stars = add(group(), {.at = fromTopLeft(486, down + 8), .z = 3});
        passExp::StarRow row(stars);
        // Skills have no experience towards a next star, so only whole stars are shown.
        row.show(skillStars(step.skillId), 0, 0, std::nullopt);
        // The row's origin is the centre of its first star, so half a star is added to the gap.
        // Words that start at 247 and are 250 wide end at 497; with the gap of 6 the stars must
        // start beyond 503, so they move right from 486.
        const float end = words->getPosition().x + words->getLabelSize().width + kStarGap + row.overhang();
        stars->setPosition({std::max(stars->getPosition().x, end), stars->getPosition().y});
    };
    skillLine("zhudongjuezhao",
              skillAfter(senderRow->Hero_SkillID, sender->skillId, sender->skillLevel, receiverRow->Hero_SkillID,
                         receiver->skillId, receiver->skillLevel),
              485);
    // The passive skill gets a line only when both heroes have one.
    if (sender->passiveSkillId > 0 && receiver->passiveSkillId > 0)
        skillLine("beidongjuezhao",
                  skillAfter(senderRow->Special_Uni_ID, sender->passiveSkillId, sender->passiveSkillLevel,
                             receiverRow->Special_Uni_ID, receiver->passiveSkillId, receiver->passiveSkillLevel),
                  511);
}

void PassExpPanel::setReceiverHeroId(int heroId)
{
    m_receiverId = heroId;
    m_receiver->setHeroId(heroId);
}

std::int64_t PassExpPanel::getTotalExp(int heroId)
{
    const HeroInfo* hero = ownHero(heroId);
    // A hero that is not found counts as 0 experience.
    return hero ? passExp::totalOf(*hero) : 0;
}

void PassExpPanel::setCellHeroVisible(bool visible)
{
    m_sender->setHeroVisible(visible);
    m_receiver->setHeroVisible(visible);
}

void PassExpPanel::_menu_pass()
{
    if (m_done)
        return;
    if (pack().GetLastPackNum() <= 0)
        return showMessage("beibaoyimanqingqingli");
    const HeroInfo* sender = ownHero(m_senderId);
    // Counts the sender's places that hold a heart, those with a uid above 0. The bag must have a
    // free place for each: 3 worn with 2 free is refused, 3 with 3 goes through. A sender that is
    // not found counts as wearing none.
    const auto worn = sender ? std::ranges::count_if(sender->heartUids, [](int uid) { return uid > 0; }) : 0;
    if (worn > hearts().getEmptyBagPosCount())
        return showMessage("xinfaguoduo");
    // Nothing changes on the panel here; the success arrives later as kExperiencePassed.
    sendAndLock(msg::PassExperience{m_senderId, m_receiverId, m_itemUid});
}

void PassExpPanel::reopenChoice(bool atReceiver)
{
    if (m_done)
        return;
    // For the receiver the choice opens with the sender already fixed; for the sender it starts
    // again from the first stage. Both keep the same item.
    if (PassExpChoosePanel* choice = PassExpChoosePanel::create(m_itemUid); choice && atReceiver)
        choice->chooseSender(m_senderId);
    // The panel goes last, since its ids are still needed to open the choice.
    removeFromParent();
}

void PassExpPanel::_menu_sender()
{
    reopenChoice(false);
}

void PassExpPanel::_menu_receiver()
{
    reopenChoice(true);
}

void PassExpPanel::passExpCallback()
{
    // A repeated notification must not start a second ceremony over the first.
    if (m_done)
        return;
    _runSendExpEffect();
    m_done = true;
    m_start->setEnabled(false);
}

void PassExpPanel::_runSendExpEffect()
{
    // The animation layer draws its own figures of both heroes, so the cards are hidden to avoid
    // showing each hero twice.
    setCellHeroVisible(false);
    auto* animation = add(wuxia::create<PassExpAnimationLayer>(m_senderId, m_receiverId), {.z = 9});
    animation->setVecHeroAtrInfo(passExp::gainsFor(m_added));
}

} // namespace wuxia
