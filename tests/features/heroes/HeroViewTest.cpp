/*
 * Checks that a hero id is read from a different source according to the shared HeroViewing
 * settings: the own store, another player's heroes or the configured row. The settings have to be
 * in place before viewHero or viewHeroIds is called, and they stay until changed, so the fixture
 * resets them at its end. The last test is separate: it runs the floating words for attribute
 * changes through time and watches them come and go as child nodes.
 */
#include "features/heroes/HeroView.h"

#include "config/HeroTables.h"
#include "data/contests/PvpHeroManager.h"
#include "data/heroes/HeroManager.h"
#include "features/heroes/screen/HeroAtrNode.h"
#include "tests/shell/ShellFixture.h"
#include "toolkit/Layout.h"

#include <gmock/gmock.h>

namespace wuxia::test {
namespace {

using testing::ElementsAre;

/// Two heroes of the demo pack.
constexpr int kHero = 140009, kOther = 150007;
constexpr int kPlayer = 77;

class HeroViews : public ShellFixture {
protected:
    // Stores the same hero twice with different values, level 12 for the own one and level 30 for
    // the other player's, so that the level read shows which source was used.
    HeroViews()
    {
        heroes().LoadUsrHeroInfo({.heroId = kHero, .level = 12, .quality = 2, .aptitudeLevel = 1});
        pvpHeroInfo theirs;
        theirs.heroId = kHero;
        theirs.level = 30;
        theirs.quality = 3;
        theirs.aptitudeLevel = 1;
        pvpHeroes().CreateHeroInfo(kPlayer).push_back(theirs);
    }
    // The settings outlive the fixture, so a later test would otherwise start in the last view.
    ~HeroViews() override { HeroViewing::instance()->reset(); }

    // Fills in the player and the hero not recruited whatever the type is, so the type alone
    // decides which of them is used.
    static void view(HeroViewing::Type type)
    {
        HeroViewing& viewing = *HeroViewing::instance();
        viewing.m_heroPanelType = type;
        viewing.m_pvpUserId = kPlayer;
        viewing.m_notInviteHeroId = kOther;
    }
};

TEST_F(HeroViews, OneIdReadsAsTheViewHoldsIt)
{
    view(HeroViewing::Type::Own);
    ASSERT_TRUE(viewHero(kHero));
    EXPECT_EQ(viewHero(kHero)->level, 12);
    EXPECT_NE(viewHero(kHero)->own, nullptr);
    // kOther is configured but not owned, and this view does not fall back on the tables.
    EXPECT_EQ(viewHero(kOther), std::nullopt);

    view(HeroViewing::Type::OtherPlayer);
    ASSERT_TRUE(viewHero(kHero));
    EXPECT_EQ(viewHero(kHero)->level, 30);
    EXPECT_EQ(viewHero(kHero)->quality, 3);
    // Heroes of another player have no own record, so a caller must check this pointer before
    // using it.
    EXPECT_EQ(viewHero(kHero)->own, nullptr);
    EXPECT_EQ(viewHero(kHero)->fightNum, pvpHeroes().GetHeroInfo(kPlayer, kHero)->getHeroFightNum());

    view(HeroViewing::Type::NotRecruited);
    // This view holds a single hero, so even one that both stores know reads as absent.
    EXPECT_EQ(viewHero(kHero), std::nullopt);
    const std::optional<HeroView> configured = viewHero(kOther);
    ASSERT_TRUE(configured);
    const HeroConfigData& row = *HeroConfig::instance()->GetHeroConfig(kOther);
    EXPECT_EQ(configured->level, 1);
    EXPECT_EQ(configured->quality, row.Hero_Qua);
    EXPECT_EQ(configured->aptitudeLevel, row.Aptitude);
    EXPECT_EQ(configured->fightNum, heroes().getInitialFightNum(kOther));
}

TEST_F(HeroViews, EachViewListsItsOwnHeroes)
{
    view(HeroViewing::Type::Own);
    EXPECT_THAT(viewHeroIds(), ElementsAre(kHero));
    view(HeroViewing::Type::OtherPlayer);
    EXPECT_THAT(viewHeroIds(), ElementsAre(kHero));
    view(HeroViewing::Type::NotRecruited);
    EXPECT_THAT(viewHeroIds(), ElementsAre(kOther));
}

TEST_F(HeroViews, AHeroNotRecruitedHasNoBonusesOnTheSheet)
{
    view(HeroViewing::Type::NotRecruited);
    const std::optional<HeroView> hero = viewHero(kOther);
    ASSERT_TRUE(hero);
    EXPECT_EQ(hero->basicAttributes(), hero->totalAttributes());
    // Rules out that the two sheets were equal because both were empty.
    EXPECT_GT(hero->basicAttributes().blood, 0);
}

} // namespace
} // namespace wuxia::test

namespace wuxia::test {
namespace {

using AttributeWords = ShellFixture;

TEST_F(AttributeWords, OnlyChangesFloatEachSignedAndTheyRiseOneAfterAnother)
{
    // The words need a parent in the running scene, so that the driver's time reaches them.
    Node* parent = city->add(group());
    HeroAtrNode::runHeroAtr({200, 200}, parent,
                            {{HeroAtrType::Blood, 0}, {HeroAtrType::PhyAttack, -5}, {HeroAtrType::UniDF, 7}});
    // The zero change makes no word, leaving two. The test stops on another count, since the
    // children are indexed below.
    ASSERT_EQ(parent->getChildren().size(), 2u);
    // In a word, the second child is the number.
    const auto number = [&](std::size_t word) {
        return std::string(parent->getChildren()[word]->getChildren()[1]->shownText());
    };
    EXPECT_EQ(number(0), "-5");
    EXPECT_EQ(number(1), "+7");
    // Early on the first word is seen while the second waits its turn. Two seconds later both have
    // removed themselves from the parent.
    driver.runFor(0.1f);
    EXPECT_TRUE(parent->getChildren()[0]->isVisible());
    EXPECT_FALSE(parent->getChildren()[1]->isVisible());
    driver.runFor(2);
    EXPECT_TRUE(parent->getChildren().empty());

    HeroAtrNode::runHeroAtr({200, 200}, parent, {{HeroAtrType::Blood, 0}});
    EXPECT_TRUE(parent->getChildren().empty());
}

} // namespace
} // namespace wuxia::test
