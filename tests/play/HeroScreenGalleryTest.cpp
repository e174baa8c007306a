/*
 * Opens the hero screen at a given window size and walks through its parts, taking a picture of
 * each. The set-up gives the first hero a heart on the demo server, opens the screen and selects
 * that hero. The test then goes on from what the step before left on the screen, so its order
 * matters. Between the pictures it checks the current panel, that the parts of the heart slots
 * keep inside their frames, and whose heroes are being viewed.
 */
#include "config/HeroTables.h"
#include "config/SkillTables.h"
#include "config/XinfaTables.h"
#include "data/heroes/HeroManager.h"
#include "data/heroes/XinfaManager.h"
#include "demo/server/Rules.h"
#include "engine/text/Label.h"
#include "features/heroes/HeroView.h"
#include "features/heroes/overview/HeroInfoLayer.h"
#include "features/heroes/screen/GameHeroPanel.h"
#include "features/heroes/screen/HeroFragmentTracePanel.h"
#include "features/heroes/screen/HeroRightPanelEquip.h"
#include "features/heroes/screen/HeroRightPanelHeart.h"
#include "shell/window/Panels.h"
#include "tests/play/PlayTest.h"
#include "toolkit/Layout.h"

namespace wuxia::test {
namespace {

/// The parts of the hero screen that live inside it, at the gallery's three sizes.
class HeroScreenGallery : public PlayTest, public testing::WithParamInterface<Size> {
protected:
    void SetUp() override
    {
        // A failed assertion in here keeps the test body from running, so the body can use the
        // panel singleton without asking for it again.
        launch({.screen = GetParam()});
        ASSERT_TRUE(logIn("master1", [this](demo::Session& session) {
            // The first hero wears a heart in its first slot.
            auto& [id, hero] = *session.player.heroes.begin();
            m_hearted = id;
            hero.level = std::max(hero.level, 30);
            // Raising the counter itself keeps the new uid apart from later ones drawn from it.
            // The map key and the uid in the record must be the same number.
            const int uid = ++session.player.lastUid;
            session.player.hearts[uid] = {.uid = uid,
                                          .heartId = session.table<XinFaConfig>().rows().begin()->first,
                                          .level = 1,
                                          .heroId = id,
                                          .slot = 1};
        }));
        openWindow(EWindowShowId::Hero, static_cast<int>(OpenHeroPanelType::OHPT_DEFAULT));
        driver->runFor(0.5f);
        ASSERT_NE(GameHeroPanel::getSingletonPtr(), nullptr);
        screen().selectHeroId(m_hearted);
        driver->step();
    }

    int m_hearted = 0;

    static GameHeroPanel& screen() { return *GameHeroPanel::getSingletonPtr(); }

    void shoot(std::string_view name)
    {
        // The second lets slides end before the picture, and it counts as game time for the checks
        // that follow. At 960 by 576, "info" goes to gallery/960x576/hero-info.
        driver->runFor(1);
        driver->screenshot(Strprintf("gallery/%gx%g/hero-%s", GetParam().width, GetParam().height, name));
    }
};

TEST_P(HeroScreenGallery, EveryPartOfTheScreenShows)
{
    // A right panel is found by its type plus one. The cast passes null on, so one assertion
    // covers a missing child and one of another type.
    auto* equip =
        dynamic_cast<HeroRightPanelEquip*>(screen().findChild(static_cast<int>(HeroRightPanelType::HRPT_EQUIP) + 1));
    ASSERT_NE(equip, nullptr);
    driver->tap(equip->slotItem(1));
    shoot("equipped-popup");
    driver->tap(fromTopLeft(600, 20));
    for (const auto& [type, name] : {std::pair{HeroLeftPanelType::HLPT_EQUIP, "equipment-list"},
                                     {HeroLeftPanelType::HLPT_EXP, "pills"},
                                     {HeroLeftPanelType::HLPT_SKILL_ACTIVE, "active-skill"},
                                     {HeroLeftPanelType::HLPT_SKILL_PASSIVE, "passive-skill"}}) {
        screen().selectLeftPanel(type);
        shoot(name);
        EXPECT_EQ(screen().GetCurrLeftType(), type);
    }

    ASSERT_TRUE(driver->tapText(text("xinfa2")));
    shoot("hearts");
    auto* hearts =
        dynamic_cast<HeroRightPanelHeart*>(screen().findChild(static_cast<int>(HeroRightPanelType::HRPT_HEART) + 1));
    ASSERT_NE(hearts, nullptr);
    // The heart was stored for slot 1, which is icon 0 here. Without it the frame check below
    // would have no heart to measure.
    ASSERT_GT(hearts->icon(0)->getHeartUniId(), 0);
    // What a slot shows, the heart with its ring, its level and its name plate, stands inside the slot's frame.
    for (int index = 0; index < 8; ++index) {
        const HeroRightPanelHeartIcon* slot = hearts->icon(index);
        const Rect frame = slot->button()->getWorldBounds();
        std::vector<Sighting> shown = driver->pictures();
        std::ranges::copy(driver->texts(), std::back_inserter(shown));
        for (const Sighting& seen : shown) {
            const Node* part = seen.node;
            // Climbs from the seen node to its ancestor directly under the slot. A node outside
            // this slot runs out of parents and ends as null.
            while (part && part->getParent() != slot)
                part = part->getParent();
            // Left out are nodes of other places, the branch that holds the button, and what hangs
            // directly on the button, as these make up the frame itself.
            if (!part || part == slot->button()->getParent() || seen.node->getParent() == slot->button())
                continue;
            const Rect bounds = seen.node->getWorldBounds();
            EXPECT_TRUE(bounds.x >= frame.x && bounds.maxX() <= frame.maxX() && bounds.y >= frame.y &&
                        bounds.maxY() <= frame.maxY())
                << "slot " << index << ": " << seen.name << " at " << bounds.x << "," << bounds.y << " " << bounds.width
                << "x" << bounds.height << " in " << frame.x << "," << frame.y << " " << frame.width << "x"
                << frame.height;
        }
    }
    driver->tap(hearts->icon(0)->button());
    ASSERT_NE(hearts->findChild(HeroRightPanelHeart::kDialogTag), nullptr);
    shoot("heart-dialog");
    EXPECT_TRUE(driver->showsText(text("xinfagenghuan")));
    driver->tap(fromTopLeft(100, 100));
    driver->step();
    EXPECT_EQ(hearts->findChild(HeroRightPanelHeart::kDialogTag), nullptr);

    // A hero without fragments to spare, and one that nobody holds.
    const int heroId = screen().getHeroId();
    auto* own = dynamic_cast<HeroFragmentTracePanel*>(
        screen().add(makeHeroFragmentTrace(heroId, heroes().GetHeroByID(heroId)->quality, 500), {.z = 9}));
    ASSERT_NE(own, nullptr);
    shoot("fragment-trace");
    EXPECT_TRUE(driver->showsText(HeroConfig::instance()->GetHeroConfig(heroId)->Hero_Name));
    own->_closePanel();
    ASSERT_FALSE(screen().notInviteHeroIds().empty());
    const int stranger = screen().notInviteHeroIds().front();
    auto* trace = create<HeroFragmentTracePanel>(stranger, 1, 80);
    screen().add(trace, {.z = 9});
    driver->runFor(0.5f);
    trace->_menu_info();
    driver->runFor(0.5f);
    EXPECT_EQ(HeroViewing::instance()->m_heroPanelType, HeroViewing::Type::NotRecruited);
    shoot("not-recruited");
    {
        // The skill buttons name the first skill of each chain, the active one at level 1.
        const HeroConfigData& row = *HeroConfig::instance()->GetHeroConfig(stranger);
        auto* equip = dynamic_cast<HeroRightPanelEquip*>(
            screen().findChild(static_cast<int>(HeroRightPanelType::HRPT_EQUIP) + 1));
        ASSERT_NE(equip, nullptr);
        std::vector<std::string> lines;
        equip->forEachInTree([&](Node& node) {
            if (auto* line = dynamic_cast<Label*>(&node); line && line->getFontSize() == 18 && node.isVisible())
                lines.push_back(line->getText());
        });
        // Falls back to the text for "none" when the chain is empty or its first skill has no row.
        const auto nameOf = [](const std::vector<int>& chain) {
            const UniConfigData* skill =
                chain.empty() ? nullptr : UniConfig::instance()->GetUniConfigData(chain.front());
            return skill ? skill->name : text("wupingwu");
        };
        // Other labels of size 18 may be there too, but every expected line needs a label of its
        // own: two skills with the same name take two labels.
        EXPECT_THAT(lines,
                    testing::IsSupersetOf({nameOf(row.Hero_SkillID), std::string("lv1"), nameOf(row.Special_Uni_ID)}));
    }
    screen().HideHeroPanel();
    driver->runFor(0.5f);
    EXPECT_EQ(HeroViewing::instance()->m_heroPanelType, HeroViewing::Type::Own);
    // Closing the stranger's view must bring back the own heroes and leave the trace panel, from
    // which it was opened, standing.
    EXPECT_TRUE(trace->isVisible());

    ASSERT_NE(showHeroInfoLayer(stranger, GetCurScenePanel()), nullptr);
    shoot("info");
    EXPECT_TRUE(driver->showsText(HeroConfig::instance()->GetHeroConfig(stranger)->Hero_Name));
}

// The name generator gives names such as 960x576. Sizes have to be whole numbers, since googletest
// takes no dot in a test name.
INSTANTIATE_TEST_SUITE_P(Screens, HeroScreenGallery, testing::Values(Size{960, 576}, Size{1280, 720}, Size{1024, 768}),
                         [](const auto& info) { return Strprintf("%gx%g", info.param.width, info.param.height); });

} // namespace
} // namespace wuxia::test
