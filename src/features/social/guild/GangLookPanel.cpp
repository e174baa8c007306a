/*
 * Builds a modal view of another guild from the data that a look request left in the guild
 * manager. An opener service observes kShowGangLook and adds a new panel to the running game
 * system, because no panel exists to listen at that moment. The constructor first lays out the
 * frame, the empty guild block and the empty member box, then fills them once from
 * getLookGangInfo(). Labels are found again by tag when they are filled, so the tags set while
 * building and those read while filling must match.
 */
#include "features/social/guild/GangLookPanel.h"

#include "base/Format.h"
#include "base/Service.h"
#include "config/SocialTables.h"
#include "data/ResourceData.h"
#include "data/social/GangManager.h"
#include "features/social/GuildMessages.h"
#include "features/social/guild/GangManageRules.h"
#include "features/social/guild/GangScrollThumb.h"
#include "features/social/guild/GuildRules.h"
#include "features/social/guild/MyGangPanel.h"
#include "shell/scene/Scenes.h"
#include "shell/system/CGameSystem.h"
#include "toolkit/Layout.h"
#include "toolkit/views/ScrollView.h"
#include "widgets/WindowParts.h"

namespace wuxia {
namespace {

constexpr int kPriority = priority::kGuildDialog;
constexpr Size kViewSize{592, 406};
constexpr int kRowsShown = 7;
constexpr float kThumbStart = 139, kThumbTravel = 344;
constexpr float kLeaderGap = 37;

Color plain()
{
    return ResourceData::GetColorByQua(1);
}

Color officeColor(GangOccupation occupation)
{
    return PartyValueSet::getColorWithOccupation(static_cast<int>(occupation));
}

std::string officeName(GangOccupation occupation)
{
    return PartyValueSet::getNameWithOccupation(static_cast<int>(occupation));
}

/// Waits for the answers to a look, which come when no view exists yet.
class GangLookOpener : public Service<GangLookOpener> {
public:
    // The subscription is a member, so it is held as long as the service itself. Without a running
    // game system the notification opens nothing; the looked-at data is read only when a panel is
    // constructed.
    GangLookOpener()
        : m_opening(observe(kShowGangLook, [] {
              if (CGameSystem* system = GetGameSystemPtr())
                  system->add(create<GangLookPanel>(), {.z = 0});
          }))
    {}

private:
    Subscription m_opening;
};

} // namespace

// Clears the node first, so a repeated call replaces the old lines instead of stacking new ones
// over them. The node's origin is the seam between both columns: the office ends there and the
// name starts there. With three lines they stand at 0, -37 and -74.
void fillGangLeaders(Node* node, const GangInfo& gang)
{
    node->removeAllChildren();
    float down = 0;
    for (const auto& [occupation, name] : guildRules::leaderLines(gang)) {
        const Color color = officeColor(occupation);
        node->add(label(officeName(occupation) + " : ", 20, color), {.at = {0, -down}, .anchor = kRight});
        node->add(label(name, 18, color), {.at = {0, -down}, .anchor = kLeft});
        down += kLeaderGap;
    }
}

// The order matters: fill() looks up the labels and the leaders' group that buildGuildBlock()
// adds, and uses the scroll view that buildMemberBox() stores in m_members.
GangLookPanel::GangLookPanel() : ModalLayer(kPriority)
{
    loadAtlases({"commonResource.plist", "friend_flower_panel.plist", "gang_panel.plist"});
    buildFrame();
    buildGuildBlock();
    buildMemberBox();
    fill(gang().getLookGangInfo());
}

void GangLookPanel::buildFrame()
{
    // Like the guild window, over a scene that shows round it on a larger screen.
    add(dimmer(kDeepDim), {.z = -2});
    addFramedBoard(this, areaFromTopLeft(0, 0, kDesignSize));
    add(sprite("t_zhubiaoti_001.png"), {.at = fromTopLeft(8, 10), .anchor = kTopLeft, .z = 7});
    add(sprite("gang_panel/t_wenzi_bangpai.png"), {.at = fromTopLeft(26, 23), .anchor = kTopLeft, .z = 8});
    auto* closing = add(menu(kPriority - 1), {.z = 8});
    m_close = closing->add(button("t_guanbi_001.png", [this] { _close(); }),
                           {.at = fromTopLeft(952, 8), .anchor = kTopRight});
    auto* tab = add(sprite("t_cibiaoti_003.png"), {.at = fromTopLeft(275, 42), .z = 3});
    tab->setScaleX(1.3f);
    add(label(text("bangpaixinxi"), 22, {191, 189, 180}), {.at = fromTopLeft(275, 42), .z = 4});
}

void GangLookPanel::buildGuildBlock()
{
    add(nineSlice("t_zhutikuang_002.png", {262, 484}), {.at = fromTopLeft(24, 75), .anchor = kTopLeft});
    add(nineSlice("t_zhutikuang_003.png", {241, 463}), {.at = fromTopLeft(35, 86), .anchor = kTopLeft, .z = 1});
    add(nineSlice("t_fengexian_002.png", {236, 4}), {.at = fromTopLeft(158, 278), .z = 2});
    struct Line {
        std::string_view key;
        float down;
        int tag;
    };
    // Each line becomes two labels meeting at x 145: the caption, anchored right, and an empty
    // value label, anchored left, that carries the tag. Only the value gets a tag, since captions
    // never change after this.
    for (const auto& [key, down, tag] :
         {Line{"banghuimingcheng", 107, kName}, Line{"banghuipaiming", 143, kRank}, Line{"banghuidengji", 179, kLevel},
          Line{"banghuijingyan", 215, kExp}, Line{"banghuirenshu", 251, kHeadCount}}) {
        const Color color = tag == kName ? kGoldText : plain();
        add(label(Strprintf("%s : ", text(key)), 20, color), {.at = fromTopLeft(145, down), .anchor = kRight, .z = 2});
        add(label("", 20, color), {.at = fromTopLeft(145, down), .anchor = kLeft, .z = 2, .tag = tag});
    }
    add(group(), {.at = fromTopLeft(145, 310), .z = 2, .tag = kLeaders});
}

void GangLookPanel::buildMemberBox()
{
    add(nineSlice("t_zhutikuang_002.png", {640, 484}), {.at = fromTopLeft(296, 75), .anchor = kTopLeft});
    add(nineSlice("t_zhutikuang_003.png", {612, 466}), {.at = fromTopLeft(309, 86), .anchor = kTopLeft, .z = 1});
    add(nineSlice("hecheng_cailiaobiaoti_001.png", {606, 51}),
        {.at = fromTopLeft(312, 86), .anchor = kTopLeft, .z = 2});
    struct Title {
        std::string_view key;
        float x;
    };
    for (const auto& [key, x] :
         {Title{"bangpaichengyuan", 435}, Title{"zhiwei", 590}, Title{"dengji2", 706}, Title{"banggong2", 813}})
        add(label(text(key), 22, kHeaderText), {.at = fromTopLeft(x, 111), .z = 3});
    auto* track = add(nineSlice("t_huadongtiaodi_002.png"), {.at = fromTopLeft(902, 138), .anchor = kTop, .z = 2});
    // The track is 344 + 60 = 404 long, so it follows the thumb's travel when that constant
    // changes.
    track->setContentSize({track->getWidth(), kThumbTravel + 60});
    m_members = add(create<ScrollView>(kViewSize, ScrollDirection::Vertical, kPriority - 1),
                    {.at = fromTopLeft(313, 545), .z = 2, .tag = kMemberView});
    add(create<GangScrollThumb>(m_members, 902, kThumbStart, kThumbTravel), {.z = 3, .tag = kThumb});
    m_members->setAutoAdapt(true, kRowHeight);
}

// Every value comes from the one snapshot passed in. The experience goal and the member cap are
// not part of it; both are worked out from the guild's level.
void GangLookPanel::fill(const GangInfo& looked)
{
    findChild<Label>(kName)->setText(looked.name);
    findChild<Label>(kRank)->setText(std::to_string(looked.rank));
    findChild<Label>(kLevel)->setText(Strprintf("lv%d", looked.level));
    findChild<Label>(kExp)->setText(Strprintf("%d/%d", looked.exp, guildRules::guildExpGoal(looked.level)));
    findChild<Label>(kHeadCount)
        ->setText(
            Strprintf("%d/%d", static_cast<int>(looked.members.size()), guildRules::guildMaxMembers(looked.level)));
    fillGangLeaders(findChild(kLeaders), looked);

    Node* container = m_members->getContainer();
    container->removeAllChildren();
    const auto n = static_cast<int>(looked.members.size());
    // Positions count upwards from the bottom of the container, so the index is turned round to
    // put the first member on top. With 3 members, the first stands at 2 * 58 = 116 and the last
    // at 0.
    for (int i = 0; i < n; ++i) {
        // The rows of my guild, which select a member of the player's own guild: here a tap does nothing.
        auto* row = container->add(create<MyGangScrollItem>(looked.members[static_cast<std::size_t>(i)]),
                                   {.at = {0, static_cast<float>(n - 1 - i) * kRowHeight}, .anchor = kBottomLeft});
        row->setTouchEnabled(false);
    }
    m_members->setContentSize({kViewSize.width, n * kRowHeight});
    // Brings the top of the content to the top of the view, whether the list is short or long.
    // Seven rows of 58 fill the view's 406 exactly: 3 members give 406 - 174 = 232, which lifts
    // the short list, and 10 give 406 - 580 = -174, which leaves the last three below the edge.
    m_members->setContentOffset({0, std::min(kRowsShown * kRowHeight, kViewSize.height) - n * kRowHeight});
}

void GangLookPanel::_close()
{
    removeFromParent();
}

void registerGangLookPanel()
{
    // Reaching the instance is what sets up the subscription, so this has to run before the first
    // answer to a look arrives.
    GangLookOpener::instance();
}

} // namespace wuxia
