/*
 * Plays the equipment windows as a player would: each test logs in to a demo session, opens a
 * popup or window by taps, and compares the bag, copper, ingots or guide state before and after.
 * The fixture's helpers find pieces by their state in the bag and carry the taps to the right
 * window, so the tests hold few fixed ids. Commands that change the bag are followed by
 * waitForUnlock, and the results are read only after it. Several tests log in a second time to
 * show that a change outlasts the session. Uids name single pieces and itemIds their kinds; a
 * piece's uid is gone once it is combined or converted.
 */
#include "base/Log.h"
#include "base/Strings.h"
#include "config/GoodsTables.h"
#include "data/UserInfo.h"
#include "data/city/CityRecords.h"
#include "data/heroes/HeroManager.h"
#include "data/heroes/PackManager.h"
#include "demo/server/Rules.h"
#include "features/heroes/screen/GameHeroPanel.h"
#include "features/heroes/screen/HeroRightPanelEquip.h"
#include "features/items/bag/BagRules.h"
#include "features/items/bag/GamePackPanel.h"
#include "features/items/equipment/CEquipChangePanel.h"
#include "features/items/equipment/CEquipCombineLayer.h"
#include "features/items/equipment/CEquipIntensifyLayer.h"
#include "features/items/equipment/CGameEquipPanel.h"
#include "features/items/equipment/EquipmentRules.h"
#include "features/mainui/bar/BarRules.h"
#include "protocol/messages/Items.h"
#include "shell/guide/NewbieGuideHelper.h"
#include "shell/loading/SceneBase.h"
#include "shell/window/Panels.h"
#include "tests/play/PlayTest.h"
#include "toolkit/Layout.h"
#include "toolkit/utilUi.h"

namespace wuxia::test {
namespace {

using Window = EWindowShowId;

class Equipment : public PlayTest {
protected:
    /// A veteran who also holds what the first recipe needs, all of it, beside an unworn piece of it.
    /// The guides named are not yet passed.
    [[nodiscard]] testing::AssertionResult logInWithRecipe(std::vector<int> freshGuides = {})
    {
        // The list is captured by value, so the callback holds its own copy of the ids whatever
        // becomes of the parameter.
        return logIn("master", [freshGuides](demo::Session& session) {
            for (const int id : freshGuides)
                session.player.passedGuides.erase(id);
            // Takes whichever recipe the table yields first, so the helper names no item id; the
            // table must hold at least one row.
            const auto& recipes = session.table<EquipCombineConfig>().rows();
            const EquipCombineConfigData& recipe = recipes.begin()->second;
            // The scroll comes first, then every ingredient with its count. An ingredient with id
            // 0 is an empty place in the recipe and is skipped.
            std::vector<SGoods> goods{SGoods::item(recipe.Good_ID, 1)};
            for (const Ingredient& material : recipe.ingredients)
                if (material.id != 0)
                    goods.push_back(SGoods::item(material.id, material.count));
            demo::grant(session, goods);
        });
    }

    /// An unworn piece of the bag with a recipe whose scroll the bag holds.
    static int combinablePiece()
    {
        // Returns the first match, and 0 when there is none, which callers check with ASSERT_GT.
        // Worn pieces carry a heroId other than 0 and are passed over even if they could be
        // combined.
        for (const PackItemInfo& piece : pack().GetEquipItemInfo())
            if (piece.heroId == 0 && pack().IsEquipCombine(piece.itemId) == CombineState::Possible)
                return piece.uid;
        return 0;
    }

    /// The weapon that the hero screen's first hero wears.
    static int firstHerosWeapon()
    {
        // Needs the hero screen to exist, since the hero is the one that the screen shows. Without
        // a screen, or without that hero, the result is 0, the same as for no weapon.
        const GameHeroPanel* screen = GameHeroPanel::getSingletonPtr();
        const HeroInfo* hero = screen ? heroes().GetHeroByID(screen->getHeroId()) : nullptr;
        return hero ? hero->equipUids[0] : 0;
    }

    /// An unworn piece of the bag.
    static int unwornPiece()
    {
        // Unlike combinablePiece, this asks nothing about a recipe, so it suits tests that need
        // only a piece to strengthen.
        for (const PackItemInfo& piece : pack().GetEquipItemInfo())
            if (piece.heroId == 0)
                return piece.uid;
        return 0;
    }

    // For equipment the entry's count is its level. A uid that the bag no longer holds gives -1,
    // which no comparison can mistake for level 0.
    static int levelOf(int uid) { return pack().GetPackItemInfo(uid) ? pack().GetPackItemInfo(uid)->count : -1; }

    void shoot(std::string_view name)
    {
        // The second before the picture lets movements on the screen come to rest.
        driver->runFor(1);
        driver->screenshot(Strprintf("equipment/%s", name));
    }

    void relogin()
    {
        // Ends the session and starts a new one, so what a test reads afterwards comes from the
        // new login. Pointers into the bag or to windows must not be carried across it; the tests
        // keep uids and item ids instead.
        quit();
        ASSERT_TRUE(logIn());
        driver->runFor(1);
    }

    /// Of two texts alike, the one lower on the screen.
    void tapLower(std::string_view caption)
    {
        // The y axis points up, so the lowest text has the smallest y. With the caption at y 500
        // and again at y 120, the one at 120 is tapped; a caption that stands there once is tapped
        // as it is.
        std::optional<Rect> lowest;
        for (const Sighting& seen : driver->texts())
            if (seen.name == caption && (!lowest || seen.bounds.center().y < lowest->center().y))
                lowest = seen.bounds;
        ASSERT_TRUE(lowest) << caption;
        driver->tap(lowest->center());
    }

    /// The hero screen's popup of the weapon worn, and one of its buttons.
    void tapInWeaponPopup(std::string_view key)
    {
        ASSERT_TRUE(tapBarButton(BarButton::Heroes, Window::Hero));
        // The panel's parts are tagged by their enum value plus one. The cast also gives null if
        // another kind of node carries that tag, and the assertion below stops the helper before
        // it is used.
        const auto* side = dynamic_cast<HeroRightPanelEquip*>(
            GameHeroPanel::getSingletonPtr()->findChild(static_cast<int>(HeroRightPanelType::HRPT_EQUIP) + 1));
        ASSERT_NE(side, nullptr);
        // Slots are counted from 1 here, while equipUids counts from 0: slotItem(1) and
        // equipUids[0] both mean the weapon.
        driver->tap(side->slotItem(1));
        driver->runFor(0.5f);
        // The popup must be there before the key is tapped, or a failure would point at the button
        // instead of at the slot.
        ASSERT_NE(side->findChild(HeroRightPanelEquip::kPopupTag), nullptr);
        ASSERT_TRUE(tapKey(key));
    }

    /// The bag's tab of that entry, the entry in it, and one of its buttons.
    void tapInBag(int uid, std::string_view key)
    {
        ASSERT_TRUE(tapBarButton(BarButton::Bag, Window::Bag));
        CGamePackPanel& bag = *CGamePackPanel::getSingletonPtr();
        // The tab follows from the entry's type, since the bag shows an entry only under its own
        // tab. The uid must be in the bag: its entry is read here without a check.
        driver->tap(bag.tabButton(bagTabOf(pack().GetPackItemInfo(uid)->type)));
        driver->runFor(0.3f);
        const Node* icon = nullptr;
        // The walk covers the whole tree and matches by uid, so two pieces of the same kind are
        // told apart where a name could not do it.
        bag.view()->forEachInTree([&](Node& node) {
            if (const auto* item = dynamic_cast<const CGamePackItem*>(&node); item && item->getUniqueId() == uid)
                icon = item;
        });
        ASSERT_NE(icon, nullptr) << uid;
        driver->tap(icon);
        driver->runFor(0.6f);
        // The bag's buttons act on the selected entry, so the selection is confirmed before one is
        // tapped.
        ASSERT_EQ(bag.getSelectId(), uid);
        ASSERT_TRUE(tapKey(key));
    }

    /// The forge has no place on the map: the major city lists it first among its buildings.
    void openForge()
    {
        ASSERT_TRUE(tapBuilding(building::kMainHall, Window::MajorCity));
        // A fixed point, counted from the top left corner, where the first building of the list
        // stands.
        driver->tap(fromTopLeft(143, 380));
        ASSERT_TRUE(driver->runUntil([] { return windows().isVisible(Window::Equipment); }));
        driver->runFor(0.5f);
    }

    /// In the open combine popup of `piece`, taps the picture of its scroll, above the name, and follows the trace
    /// that it offers to the gate selection.
    void traceTheScrollOf(int piece)
    {
        const int itemId = pack().GetPackItemInfo(piece)->itemId;
        // The recipe is found by the piece it improves, and its Good_ID is the scroll. The piece
        // must have a recipe, as combinablePiece ensures.
        const int scroll = EquipCombineConfig::instance()->GetEquipCombineConfigDataByEquipId(itemId)->Good_ID;
        const std::optional<Sighting> name = driver->findText(GoodConfig::instance()->GetGoodConfigData(scroll)->name);
        ASSERT_TRUE(name);
        // y grows upward, so adding 60 to the middle of the name reaches the picture above it.
        driver->tap(name->bounds.center() + Point{0, 60});
        driver->runFor(1);
        ASSERT_TRUE(tapKey("queding"));
        EXPECT_TRUE(driver->runUntil([] { return windows().isVisible(Window::GateSelection); }));
        // Going to the gate selection must also take the popup down, not leave it beneath.
        EXPECT_EQ(CEquipCombineLayer::getSingletonPtr(), nullptr);
    }
};

/// The strengthening's words are those of kinds 1 to 3; a kind beyond them plays none.
TEST_F(Equipment, AStrengtheningOfAnUnknownKindPlaysNoWords)
{
    ASSERT_TRUE(logIn());
    ASSERT_NO_FATAL_FAILURE(tapInWeaponPopup("pack_string_1"));
    ASSERT_TRUE(driver->runUntil([] { return windows().isVisible(Window::EquipStrengthen); }));
    // Any one of the three pictures counts as words on the screen.
    const auto words = [this] {
        return driver->showsPicture("qianghua_2_tx.png") || driver->showsPicture("qianghua4.png") ||
               driver->showsPicture("qianghua5.png");
    };
    for (const int kind : {3, 4}) {
        SCOPED_TRACE(kind);
        // Two seconds let the words of the round before fade. Without them the check for kind 4
        // could still see those of kind 3.
        driver->runFor(2);
        ASSERT_FALSE(words());
        // Calls the effect directly, so no strengthening is asked for and the kind can be one that
        // play would not bring.
        CEquipIntensifyLayer::getSingletonPtr()->ShowIntensifyEffect(kind);
        driver->runFor(0.6f);
        EXPECT_EQ(words(), kind == 3);
    }
}

TEST_F(Equipment, APieceIsStrengthenedOnceAndThenSeveralLevelsAndStaysSo)
{
    ASSERT_TRUE(logIn());
    // Read before anything is spent, so that the price of the single step can be checked to the
    // coin.
    const std::int64_t copper = user().copper;
    ASSERT_NO_FATAL_FAILURE(tapInWeaponPopup("pack_string_1"));
    const int uid = firstHerosWeapon();
    ASSERT_GT(uid, 0);
    const int before = levelOf(uid);
    ASSERT_TRUE(driver->runUntil([] { return windows().isVisible(Window::EquipStrengthen); }));
    driver->runFor(0.5f);
    // The price of one level starting from the present one; the popup must show this same figure
    // in its shortened form.
    const std::int64_t once = equipRules::GetIntensifyCost(pack().GetPackItemInfo(uid)->itemId, before, 1);
    EXPECT_TRUE(driver->showsText(utilString::resourcenumTostring(once)));
    shoot("strengthen");

    ASSERT_TRUE(tapKey("pack_string_1"));
    ASSERT_TRUE(waitForUnlock());
    EXPECT_EQ(levelOf(uid), before + 1);
    EXPECT_EQ(user().copper, copper - once);

    // The number of levels offered depends on the player's level and on the piece's, which has
    // already risen by one. If before is 10 and many is 5, the piece stands at 11 now and at 16
    // after the second tap.
    const int many = equipRules::GetIntensifyNum(user().level, before + 1);
    ASSERT_GT(many, 1);
    // The button's caption carries the number itself, so finding it also proves that the popup
    // reckoned the same count.
    ASSERT_TRUE(driver->tapText(text("pack_string_16", many)));
    ASSERT_TRUE(waitForUnlock());
    driver->runFor(1);
    EXPECT_EQ(levelOf(uid), before + 1 + many);
    shoot("strengthened");

    // This picture is the popup's close button; the singleton turns null once the popup is gone.
    ASSERT_TRUE(driver->tapPicture("t_anniu_055.png"));
    ASSERT_TRUE(driver->runUntil([] { return CEquipIntensifyLayer::getSingletonPtr() == nullptr; }));
    relogin();
    EXPECT_EQ(levelOf(uid), before + 1 + many);
}

TEST_F(Equipment, ThePopupRefusesWhatTheChecksRefuse)
{
    ASSERT_TRUE(logIn());
    const int uid = unwornPiece();
    ASSERT_GT(uid, 0);
    // Only the copper is lacking here, so the refusal can have no other cause.
    user().copper = 0;
    ASSERT_NO_FATAL_FAILURE(tapInBag(uid, "pack_string_1"));
    ASSERT_TRUE(driver->runUntil([] { return windows().isVisible(Window::EquipStrengthen); }));
    driver->runFor(0.6f);
    ASSERT_TRUE(tapKey("pack_string_1"));
    EXPECT_TRUE(waitForKey("tongbibuzu"));
    user().copper = 1'000'000;
    // Now copper is plentiful and the piece already stands at the player's own level, which is the
    // limit. The refusal must therefore name the level and not the price.
    pack().GetPackItemInfo(uid)->count = user().level;
    // Lets the first refusal pass before the button is tapped again.
    driver->runFor(2);
    ASSERT_TRUE(tapKey("pack_string_1"));
    EXPECT_TRUE(waitForKey("qianghuabunengchaoguo"));
}

TEST_F(Equipment, APieceIsCombinedWithItsScrollAndTheNewOneStays)
{
    // The veteran holds scrolls, and the materials of the pieces in his bag.
    ASSERT_TRUE(logIn());
    const int uid = combinablePiece();
    ASSERT_GT(uid, 0);
    const int itemId = pack().GetPackItemInfo(uid)->itemId;
    const auto* recipe = EquipCombineConfig::instance()->GetEquipCombineConfigDataByEquipId(itemId);
    // The number held before the combining; afterwards exactly one scroll fewer must be left.
    const int scrolls = pack().GetPackItemNum(recipe->Good_ID);
    // The id is copied here for the check after the new login, so that nothing there rests on the
    // recipe pointer.
    const int result = recipe->Des_Good_ID;
    ASSERT_NO_FATAL_FAILURE(tapInBag(uid, "pack_string_2"));
    ASSERT_TRUE(driver->runUntil([] { return windows().isVisible(Window::EquipCombine); }));
    driver->runFor(0.5f);
    // The popup shows the name of what will be made before anything is combined.
    EXPECT_TRUE(driver->showsText(GoodConfig::instance()->GetGoodConfigData(recipe->Des_Good_ID)->name));
    shoot("combine");

    ASSERT_TRUE(tapKey("pack_string_2"));
    ASSERT_TRUE(waitForUnlock());
    driver->runFor(1);
    const CEquipCombineLayer* popup = CEquipCombineLayer::getSingletonPtr();
    ASSERT_NE(popup, nullptr);
    // After combining, the popup stays open and turns to the new piece, so its uid is the only
    // handle on what was made. The old uid no longer serves.
    const int made = popup->uid();
    ASSERT_NE(pack().GetPackItemInfo(made), nullptr);
    EXPECT_EQ(pack().GetPackItemInfo(made)->itemId, recipe->Des_Good_ID);
    EXPECT_EQ(pack().GetPackItemNum(recipe->Good_ID), scrolls - 1);
    shoot("combined");

    // Without a recipe the new piece says so, and the button refuses.
    if (!EquipCombineConfig::instance()->GetEquipCombineConfigDataByEquipId(recipe->Des_Good_ID)) {
        // A second tap on the same button now concerns the new piece. This part runs only if the
        // new piece has no recipe of its own; otherwise the tap might combine it again.
        ASSERT_TRUE(tapKey("pack_string_2"));
        EXPECT_TRUE(waitForKey("cizhuangbeibunenghecheng"));
    }
    relogin();
    ASSERT_NE(pack().GetPackItemInfo(made), nullptr);
    EXPECT_EQ(pack().GetPackItemInfo(made)->itemId, result);
}

TEST_F(Equipment, APieceWithoutARecipeShowsOnlyItselfAndSaysSoInTheLog)
{
    // Filled by the callback through its reference, and still 0 if each piece of equipment in the
    // table has a recipe. The assertion after the login catches that.
    int lone = 0;
    ASSERT_TRUE(logIn("master", [&](demo::Session& session) {
        // Stops at the first row that is equipment and that no recipe improves.
        for (const auto& [id, row] : session.table<GoodConfig>().rows())
            if (row.type == GoodsType::Equipment &&
                !session.table<EquipCombineConfig>().GetEquipCombineConfigDataByEquipId(id)) {
                lone = id;
                break;
            }
        if (lone != 0)
            demo::grant(session, {SGoods::item(lone, 1)});
    }));
    ASSERT_NE(lone, 0);
    const std::vector<PackItemInfo> held = pack().GetPackItemInfoById(lone);
    ASSERT_FALSE(held.empty());
    // Declared before the subscription, so it is destroyed after it and the callback cannot write
    // into a vector that is gone.
    std::vector<std::string> logged;
    const Subscription watching = observeDebugLog([&](std::string_view line) { logged.emplace_back(line); });
    // Made directly with the piece's uid, after the log is being watched, because the expected
    // line is written when the popup looks for the recipe.
    ASSERT_NE(CEquipCombineLayer::create(held.front().uid), nullptr);
    driver->runFor(0.5f);
    EXPECT_THAT(logged, testing::Contains("GetEquipCombineConfigDataByEquipId failed"));
    EXPECT_TRUE(driver->showsText(text("strong_string_2")));
    shoot("combine-lone");
    ASSERT_TRUE(tapKey("pack_string_2"));
    EXPECT_TRUE(waitForKey("cizhuangbeibunenghecheng"));
}

TEST_F(Equipment, AWeaponIsConvertedIntoAnotherOfItsLevel)
{
    ASSERT_TRUE(logIn());
    // The conversion is begun from an item in the bag, not from a weapon, so the bag must hold at
    // least one of that type.
    const auto charms = pack().GetPackItemInfoByType(GoodsType::Conversion);
    ASSERT_FALSE(charms.empty());
    ASSERT_NO_FATAL_FAILURE(tapInBag(charms.front().uid, "pack_string_4"));
    // The panel must both exist and be visible: the singleton alone does not show that it has
    // opened.
    ASSERT_TRUE(driver->runUntil([] {
        const CEquipChangePanel* panel = CEquipChangePanel::getSingletonPtr();
        return panel && panel->isVisible();
    }));
    driver->runFor(0.6f);
    CEquipChangePanel& panel = *CEquipChangePanel::getSingletonPtr();
    ASSERT_FALSE(panel.weapons().empty());
    // Each weapon's name plate is the picture as it is, within the weapon's box of 167.
    int plates = 0;
    for (const Sighting& seen : driver->pictures()) {
        // The same picture may serve elsewhere, so only plates whose grandparent is a cell of this
        // panel are measured.
        if (seen.name != "smsd_di_01.png" ||
            !dynamic_cast<const CEquipChangeCell*>(seen.node->getParent()->getParent()))
            continue;
        ++plates;
        EXPECT_EQ(seen.node->getScaleX(), 1);
        EXPECT_LE(seen.node->getWidth(), 167);
    }
    // Without this check the loop could find no plate at all and still pass.
    EXPECT_GT(plates, 0);

    // Confirming with nothing chosen explains what to do.
    ASSERT_TRUE(tapKey("querenzhuanhua"));
    EXPECT_TRUE(waitForKey("equipchangetip_1"));
    // Copied, because the entry leaves the bag with the conversion while its uid and itemId are
    // still needed for the checks after it.
    const PackItemInfo weapon = panel.weapons().front();
    const std::string name = GoodConfig::instance()->GetGoodConfigData(weapon.itemId)->name;
    // Where the name stands is kept now: the text is gone after the conversion, but the test still
    // has to tap that place.
    const std::optional<Sighting> row = driver->findText(name);
    ASSERT_TRUE(row);
    ASSERT_TRUE(driver->tapText(name));
    ASSERT_EQ(panel.selectedWeapon(), weapon.uid);
    // The second of the targets on offer. A place without a target would be 0 and is refused by
    // the assertion.
    const int target = panel.targets()[1];
    ASSERT_GT(target, 0);
    ASSERT_TRUE(driver->tapText(GoodConfig::instance()->GetGoodConfigData(target)->name));
    EXPECT_EQ(panel.selectedTarget(), target);
    // The marker runs round the second target's icon, 26 above the middle of its box at (829, 371).
    EXPECT_TRUE(panel.marker()->isVisible());
    EXPECT_EQ(panel.marker()->getPosition(), Point(829, 397));

    // Another weapon drops the chosen target, so a confirm at once explains again and sends nothing.
    const auto other =
        std::ranges::find_if(panel.weapons(), [&](const PackItemInfo& one) { return one.itemId != weapon.itemId; });
    ASSERT_NE(other, panel.weapons().end());
    // Its name may also stand among the targets, so it is chosen as a tap on its column would.
    panel.SetSelectEquipIdOne(other->uid);
    EXPECT_EQ(panel.selectedTarget(), 0);
    driver->runFor(2);
    // Counted before the tap and compared after it: an equal number shows that the refusal was
    // made without a message to the server.
    const std::size_t uses = server.received<msg::UseItem>().size();
    ASSERT_TRUE(tapKey("querenzhuanhua"));
    EXPECT_TRUE(waitForKey("equipchangetip_1"));
    EXPECT_EQ(server.received<msg::UseItem>().size(), uses);
    // Choosing the first weapon again does not bring its target back, so the target is tapped once
    // more as well.
    panel.SetSelectEquipIdOne(weapon.uid);
    ASSERT_TRUE(driver->tapText(GoodConfig::instance()->GetGoodConfigData(target)->name));
    ASSERT_EQ(panel.selectedTarget(), target);
    shoot("conversion");
    driver->runFor(2);
    ASSERT_TRUE(tapKey("querenzhuanhua"));
    ASSERT_TRUE(waitForUnlock());
    // While the effect plays and the window goes, a tap where the converted weapon stood names no weapon.
    EXPECT_FALSE(driver->showsText(name));
    // Taps the old place of the weapon for as long as the panel is visible. The limit of 600
    // rounds makes a panel that never closes fail at the check below instead of running on without
    // end.
    for (int frame = 0; panel.isVisible() && frame < 600; ++frame)
        driver->tap(row->bounds.center());
    EXPECT_FALSE(panel.isVisible());
    // The conversion does not alter the weapon in place: the old uid disappears and the target's
    // kind is in the bag instead.
    EXPECT_EQ(pack().GetPackItemInfo(weapon.uid), nullptr);
    EXPECT_GT(pack().GetPackItemNum(target), 0);

    relogin();
    EXPECT_EQ(pack().GetPackItemInfo(weapon.uid), nullptr);
    EXPECT_GT(pack().GetPackItemNum(target), 0);
}

TEST_F(Equipment, TheForgesWindowStrengthensAndCombinesTheSelectedPiece)
{
    ASSERT_TRUE(logInWithRecipe());
    driver->runFor(1);
    openForge();
    // Valid only while the window lives, so nothing reads it after the relogin at the end.
    CGameEquipPanel& window = *CGameEquipPanel::getSingletonPtr();
    // Opened with no piece, it shows the first hero, whose first worn piece is selected after a page.
    EXPECT_EQ(window.currentList(), CGameEquipPanel::kHeroList);
    EXPECT_EQ(window.currentTab(), CGameEquipPanel::kStrengthenTab);
    shoot("window-heroes");

    // The picture belongs to the button that turns the list from heroes to pieces.
    ASSERT_TRUE(driver->tapPicture("qilianchi_zhuangbeitubiao_001.png"));
    EXPECT_EQ(window.currentList(), CGameEquipPanel::kEquipmentList);
    const int combinable = combinablePiece();
    ASSERT_GT(combinable, 0);
    const int itemId = pack().GetPackItemInfo(combinable)->itemId;
    ASSERT_TRUE(driver->tapText(GoodConfig::instance()->GetGoodConfigData(itemId)->name));
    // The tap goes by name, and several pieces may share one. The uid is therefore read from the
    // window and only its kind is compared with the piece sought.
    const int uid = window.selectedUid();
    ASSERT_NE(pack().GetPackItemInfo(uid), nullptr);
    ASSERT_EQ(pack().GetPackItemInfo(uid)->itemId, itemId);
    // A copy, so that count keeps the level from before the strengthening.
    const PackItemInfo piece = *pack().GetPackItemInfo(uid);
    shoot("window-pieces");

    // The tab's own button stands below the tab's caption of the same text.
    tapLower(text("qianghua"));
    ASSERT_TRUE(waitForUnlock());
    EXPECT_EQ(levelOf(uid), piece.count + 1);

    ASSERT_TRUE(tapKey("hecheng"));
    EXPECT_EQ(window.currentTab(), CGameEquipPanel::kCombineTab);
    shoot("window-combine");
    tapLower(text("hecheng"));
    ASSERT_TRUE(waitForUnlock());
    // The combined piece leaves the bag, and the window must let go of it too: a selection of 0
    // means that no piece is chosen.
    EXPECT_EQ(pack().GetPackItemInfo(uid), nullptr);
    EXPECT_EQ(window.selectedUid(), 0);

    relogin();
    EXPECT_EQ(pack().GetPackItemInfo(uid), nullptr);
}

TEST_F(Equipment, TheForgesWindowsButtonsTurnToTheirOwnPressedFacesAndItsSlotsKeepTheirBackground)
{
    ASSERT_TRUE(logInWithRecipe());
    driver->runFor(1);
    openForge();
    // Each button, found by what it wears, and the face it shows while pressed.
    const auto itemOf = [](const Node* mark) {
        for (const Node* node = mark; node; node = node->getParent())
            if (const auto* item = dynamic_cast<const ImageMenuItem*>(node))
                return item;
        return static_cast<const ImageMenuItem*>(nullptr);
    };
    // The tab's caption stands above the tab's own button of the same text.
    const auto upper = [&](std::string_view caption) {
        std::optional<Sighting> highest;
        for (const Sighting& seen : driver->texts())
            if (seen.name == caption && (!highest || seen.bounds.center().y > highest->bounds.center().y))
                highest = seen;
        return highest;
    };
    // The marks are looked up once, before the loop, and nothing is tapped in between, so their
    // nodes still stand when they are read.
    const struct {
        std::optional<Sighting> mark;
        std::string_view pressed;
    } cases[] = {
        {upper(text("qianghua")), "t_cibiaoti_004.png"},
        {upper(text("hecheng")), "t_cibiaoti_004.png"},
        {driver->findPicture("qilianchi_zhuangbeitubiao_001.png"), "qilianchi_biaoqian_001.png"},
        {driver->findPicture("qilianchi_xiaketubiao_001.png"), "qilianchi_biaoqian_001.png"},
    };
    for (const auto& [mark, pressed] : cases) {
        ASSERT_TRUE(mark) << pressed;
        const ImageMenuItem* item = itemOf(mark->node);
        ASSERT_TRUE(item) << mark->name;
        // The pressed face is read from the item itself, without pressing it, so the window stays
        // on the same tab and list.
        EXPECT_EQ(item->getSelectedImage()->shownPicture(), pressed) << mark->name;
        // White leaves a picture's colours as they are: the pressed state must come from its own
        // picture and not from a tint over the normal one.
        EXPECT_EQ(item->getSelectedImage()->getDisplayedColor(), kWhite) << mark->name;
    }

    // Worn, empty or locked, each of the hero's four slots stands on one background.
    const std::vector<std::string> shown = driver->visiblePictures();
    // One background and one frame for each of the four slots; a fifth would mean that one was
    // drawn twice, a third or fewer that a slot lost its own.
    EXPECT_EQ(std::ranges::count(shown, "t_tubiaodi_001.png"), 4);
    EXPECT_EQ(std::ranges::count(shown, "t_tubiaokuang_001.png"), 4);
}

TEST_F(Equipment, TheStrengthenGuideLeadsFromTheWornArmourToTheFightInTheSecondCopy)
{
    ASSERT_TRUE(logInWithRecipe({1006}));
    driver->runFor(1);
    ASSERT_TRUE(tapBarButton(BarButton::Heroes, Window::Hero));
    const HeroInfo& hero = *heroes().GetHeroByID(GameHeroPanel::getSingletonPtr()->getHeroId());
    // The second place of equipUids is the armour, the first being the weapon.
    const int armour = hero.equipUids[1];
    ASSERT_GT(armour, 0);
    const int level = levelOf(armour);
    // As putting on the armour leaves it: the armour's slot, the popup's strengthen, the strengthen and the close of
    // the strengthen popup, the hero screen's exit, the campaign from the city, its second copy and the fight.
    guide().showNewbieGuidePanel({GuideId::Strengthen, 3});
    driver->runFor(0.5f);
    // Step 8 is listed twice because it takes two taps: one in the city to enter the campaign, and
    // one on the map for the second copy.
    for (const int step : {3, 4, 5, 6, 7, 8, 8, 9}) {
        ASSERT_TRUE(driver->runUntil([step] { return guide().isAt({GuideId::Strengthen, step}); })) << step;
        Node* ring = nullptr;
        // Looks the button up anew each time and leaves it in ring, since a change of window or
        // scene replaces the nodes. Existing is not enough: it must also be visible, or the tap
        // would miss it.
        const auto ringShows = [&] {
            ring = guide().getButtonWithIdStep({GuideId::Strengthen, step});
            return ring && utilUi::getIsReallyVisible(ring);
        };
        // The veteran's map opens at a later chapter: a swipe goes back to the first.
        for (int swipes = 0; GetCurSceneState() == sceneState::Campaign && !ringShows() && swipes < 3; ++swipes) {
            // The finger moves from x 200 to x 800, which draws the map rightward and brings an
            // earlier chapter into view. Three swipes at most; if the ring is still hidden, the
            // wait below fails.
            driver->drag({200, 300}, {800, 300}, 10);
            driver->runFor(1.5f);
        }
        ASSERT_TRUE(driver->runUntil(ringShows)) << step;
        driver->runFor(1);
        driver->tap(ring->getWorldPosition());
        ASSERT_TRUE(waitForUnlock());
        driver->runFor(1.5f);
        // Step 5 is the strengthening itself, so the level must have risen by one at this point,
        // before the guide goes on to close the popup.
        if (step == 5) {
            EXPECT_EQ(levelOf(armour), level + 1);
        }
        // The first of the two taps of step 8 may still be loading the map, so the scene is
        // awaited before the step is looked for again.
        if (step == 8 && GetCurSceneState() != sceneState::Campaign) {
            ASSERT_TRUE(waitForScene(sceneState::Campaign));
        }
    }
    EXPECT_TRUE(driver->runUntil([] { return guide().getIsIdPassed(GuideId::Strengthen); }));
    EXPECT_EQ(CEquipIntensifyLayer::getSingletonPtr(), nullptr);
}

TEST_F(Equipment, TheCombineGuideLeadsFromTheWornArmourThroughItsPopupToTheExit)
{
    // What the recipe of each hero's armour needs, beside it.
    ASSERT_TRUE(logIn("master", [](demo::Session& session) {
        session.player.passedGuides.erase(static_cast<int>(GuideId::Combine));
        std::vector<SGoods> goods;
        // It is not known here which hero the screen will show first, so the armour of each of
        // them is provided for.
        for (const auto& [id, hero] : session.player.heroes) {
            const auto worn = session.player.bag.find(hero.equipment[1]);
            // A hero who wears no armour has no entry in the bag to match, and is left out.
            if (worn == session.player.bag.end())
                continue;
            // A recipe's first ingredient is the piece it improves, and the table is keyed by the
            // scroll, so the key itself can be granted.
            for (const auto& [scroll, recipe] : session.table<EquipCombineConfig>().rows())
                if (recipe.ingredients[0].id == worn->second.itemId) {
                    goods.push_back(SGoods::item(scroll, 1));
                    // The armour is already worn and is not granted again. For a recipe of the
                    // armour, two of one material, three of another and an empty place, the hero's
                    // share is the scroll, the two and the three.
                    for (const Ingredient& material : recipe.ingredients)
                        if (material.id != 0 && material.id != worn->second.itemId)
                            goods.push_back(SGoods::item(material.id, material.count));
                }
        }
        demo::grant(session, goods);
    }));
    driver->runFor(1);
    ASSERT_TRUE(tapBarButton(BarButton::Heroes, Window::Hero));
    const int heroId = GameHeroPanel::getSingletonPtr()->getHeroId();
    const int armour = heroes().GetHeroByID(heroId)->equipUids[1];
    ASSERT_GT(armour, 0);
    // Checked before the guide starts, so that a lack of materials shows here and not as a guide
    // that stops at step 3.
    ASSERT_EQ(pack().IsEquipCombine(pack().GetPackItemInfo(armour)->itemId), CombineState::Possible);
    // The armour's slot, the popup's combine, the combine and the close of the combine popup, the screen's exit.
    guide().showNewbieGuidePanel({GuideId::Combine, 1});
    driver->runFor(0.5f);
    for (const int step : {1, 2, 3, 4, 5}) {
        ASSERT_TRUE(driver->runUntil([step] { return guide().isAt({GuideId::Combine, step}); })) << step;
        Node* ring = nullptr;
        // The wait fills ring as it goes, and the tap below relies on the value from its last,
        // successful round.
        ASSERT_TRUE(driver->runUntil([&] {
            ring = guide().getButtonWithIdStep({GuideId::Combine, step});
            return ring && utilUi::getIsReallyVisible(ring);
        })) << step;
        driver->runFor(1);
        driver->tap(ring->getWorldPosition());
        driver->runFor(0.5f);
        // A piece above the hero's level is combined only when the player says so.
        if (step == 3 && driver->showsText(text("queding"))) {
            ASSERT_TRUE(tapKey("queding"));
        }
        ASSERT_TRUE(waitForUnlock());
        driver->runFor(1.5f);
    }
    EXPECT_EQ(pack().GetPackItemInfo(armour), nullptr) << "combined into a better one";
    EXPECT_FALSE(windows().isVisible(Window::Hero));
    EXPECT_TRUE(guide().getIsIdPassed(GuideId::Combine));
}

TEST_F(Equipment, TheCombineGuideTakesItsStepsInThePopupThatTheBagOpens)
{
    ASSERT_TRUE(logInWithRecipe({1019}));
    const int piece = combinablePiece();
    ASSERT_GT(piece, 0);
    ASSERT_NO_FATAL_FAILURE(tapInBag(piece, "pack_string_2"));
    ASSERT_TRUE(driver->runUntil([] { return windows().isVisible(Window::EquipCombine); }));
    driver->runFor(0.6f);
    // Steps 1 and 2 belong to the hero screen. With the popup already open from the bag, the guide
    // is set at the combine button.
    guide().showNewbieGuidePanel({GuideId::Combine, 3});
    driver->runFor(0.5f);
    for (const int step : {3, 4}) {
        ASSERT_TRUE(guide().isAt({GuideId::Combine, step}));
        const Node* ring = guide().getButtonWithIdStep({GuideId::Combine, step});
        ASSERT_NE(ring, nullptr) << step;
        driver->tap(ring->getWorldPosition());
        ASSERT_TRUE(waitForUnlock());
        driver->runFor(1.5f);
    }
    EXPECT_EQ(pack().GetPackItemInfo(piece), nullptr);
    // Steps 3 and 4 are done inside the popup. The guide then stands at step 5, the hero screen's
    // exit, which this way in does not reach.
    EXPECT_TRUE(guide().isAt({GuideId::Combine, 5}));
}

TEST_F(Equipment, AScrollTracedOnTheCampaignMapLeadsToTheCopyThatDropsIt)
{
    ASSERT_TRUE(logInWithRecipe());
    TempSceneTo(sceneState::Campaign);
    ASSERT_TRUE(waitForScene(sceneState::Campaign));
    driver->runFor(1);
    const int piece = combinablePiece();
    // Opened by its id with the piece as argument, since on the map the test goes through neither
    // the bag nor the hero screen.
    openWindow(Window::EquipCombine, piece);
    driver->runFor(0.6f);
    ASSERT_NO_FATAL_FAILURE(traceTheScrollOf(piece));
}

TEST_F(Equipment, AScrollTracedFromTheBagsCombinePopupTakesTheBagAlong)
{
    ASSERT_TRUE(logInWithRecipe());
    driver->runFor(1);
    const int piece = combinablePiece();
    ASSERT_GT(piece, 0);
    ASSERT_NO_FATAL_FAILURE(tapInBag(piece, "pack_string_2"));
    ASSERT_TRUE(driver->runUntil([] { return windows().isVisible(Window::EquipCombine); }));
    driver->runFor(0.6f);
    ASSERT_NO_FATAL_FAILURE(traceTheScrollOf(piece));
    // The popup lay over the bag; the trace must close both, or the bag would cover the gate
    // selection.
    EXPECT_FALSE(windows().isVisible(Window::Bag));
}

TEST_F(Equipment, AScrollTracedFromTheHeroScreensCombinePopupTakesTheScreenAlong)
{
    ASSERT_TRUE(logIn());
    driver->runFor(1);
    ASSERT_NO_FATAL_FAILURE(tapInWeaponPopup("pack_string_2"));
    ASSERT_TRUE(driver->runUntil([] { return windows().isVisible(Window::EquipCombine); }));
    driver->runFor(0.6f);
    // Can be read here because the hero screen still stands beneath the popup; after the trace the
    // screen is gone.
    const int weapon = firstHerosWeapon();
    const auto* recipe =
        EquipCombineConfig::instance()->GetEquipCombineConfigDataByEquipId(pack().GetPackItemInfo(weapon)->itemId);
    ASSERT_NE(recipe, nullptr) << "the first hero's weapon has a recipe";
    // The steps of traceTheScrollOf are written out here because that helper expects the gate
    // selection to open, while this trace is held only to reaching the map.
    const std::optional<Sighting> name =
        driver->findText(GoodConfig::instance()->GetGoodConfigData(recipe->Good_ID)->name);
    ASSERT_TRUE(name);
    driver->tap(name->bounds.center() + Point{0, 60});
    driver->runFor(1);
    ASSERT_TRUE(tapKey("queding"));
    // The copy that drops it may lie ahead of the veteran: the map is shown at it all the same.
    EXPECT_TRUE(waitForScene(sceneState::Campaign));
    EXPECT_EQ(CEquipCombineLayer::getSingletonPtr(), nullptr);
    EXPECT_FALSE(windows().isVisible(Window::Hero));
}

// A trace that stays in the city (the trial tower's) changes no scene: the bag and the hero screen close by the
// popup's word alone.
TEST_F(Equipment, TheCombinePopupsWordForATraceClosesTheBagAndTheHeroScreen)
{
    ASSERT_TRUE(logIn());
    driver->runFor(1);
    ASSERT_TRUE(tapBarButton(BarButton::Bag, Window::Bag));
    // Sends the word by itself, with no popup and no trace, so the closing can be owed to nothing
    // else.
    notify(kHidePackForTrace);
    driver->runFor(0.5f);
    EXPECT_FALSE(windows().isVisible(Window::Bag));
    ASSERT_TRUE(tapBarButton(BarButton::Heroes, Window::Hero));
    notify(kHideHeroForTrace);
    driver->runFor(0.5f);
    EXPECT_FALSE(windows().isVisible(Window::Hero));
    // The scene has not changed, so it was not a change of scene that took the windows away.
    EXPECT_EQ(GetCurSceneState(), sceneState::City);
}

TEST_F(Equipment, TheForgesWindowOffersToPayForMissingMaterialsInIngots)
{
    // The scroll alone: the veteran's bag lacks one of the materials.
    int jade = 0;
    ASSERT_TRUE(logIn("master", [&jade](demo::Session& session) {
        const EquipCombineConfigData& recipe = session.table<EquipCombineConfig>().rows().begin()->second;
        // The scroll and the first ingredient, the piece itself, are granted so that a material is
        // the only thing lacking.
        demo::grant(session, {SGoods::item(recipe.Good_ID, 1), SGoods::item(recipe.ingredients[0].id, 1)});
        jade = recipe.ingredients[3].id;
        // Removes each stack of that material, wherever it lies in the bag, since a single one
        // left could be enough.
        std::erase_if(session.player.bag, [jade](const auto& entry) { return entry.second.itemId == jade; });
    }));
    driver->runFor(1);
    const int uid = combinablePiece();
    // With the material gone, no unworn piece may count as ready to combine; otherwise the offer
    // to pay would not be put to the test.
    EXPECT_EQ(uid, 0) << "a material is missing";
    int piece = 0;
    // Asks for MaterialShort, which is a different state from lacking the scroll. The loop does
    // not stop early, so the last such piece is used.
    for (const PackItemInfo& entry : pack().GetEquipItemInfo())
        if (entry.heroId == 0 && pack().IsEquipCombine(entry.itemId) == CombineState::MaterialShort)
            piece = entry.uid;
    ASSERT_GT(piece, 0);
    const int itemId = pack().GetPackItemInfo(piece)->itemId;
    const auto* recipe = EquipCombineConfig::instance()->GetEquipCombineConfigDataByEquipId(itemId);
    // The price in ingots of what is missing: the window must show this number, and the player's
    // ingots must fall by exactly as much.
    const int shortfall = equipRules::combineShortfall(equipRules::materialsOf(*recipe, pack()));
    ASSERT_GT(shortfall, 0);
    const std::int64_t ingots = user().ingots;

    openForge();
    CGameEquipPanel& window = *CGameEquipPanel::getSingletonPtr();
    ASSERT_TRUE(driver->tapPicture("qilianchi_zhuangbeitubiao_001.png"));
    // Chooses the piece by uid, because a tap on its name could fall on another of the same kind.
    window.EquipControl(piece);
    ASSERT_TRUE(tapKey("hecheng"));
    driver->runFor(0.5f);
    EXPECT_TRUE(driver->showsText(std::to_string(shortfall)));
    shoot("window-shortfall");
    tapLower(text("hecheng"));
    // Paying needs the player's consent: the combine button first brings up this question, and
    // only the confirmation below starts the combining.
    ASSERT_TRUE(waitForKey("lijihechengqueren"));
    driver->runFor(0.5f);
    ASSERT_TRUE(tapKey("queding"));
    ASSERT_TRUE(waitForUnlock());
    EXPECT_EQ(pack().GetPackItemInfo(piece), nullptr);
    EXPECT_EQ(user().ingots, ingots - shortfall);
}

} // namespace
} // namespace wuxia::test
