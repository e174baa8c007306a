/*
 * Shows what a draw gave: a small icon node, a full presentation of one result, and a grid that
 * steps through several. The single layer plays its opening effects first, then _showHero adds the
 * content and the OK button, whose press runs the callback and removes the layer. The grid is
 * driven by m_shown, the index of the next result: createHeroItemNode presents a hero in a single
 * layer and waits for its callback, while other results go straight to createHeroitemFunc. That
 * method places the icon, counts it and schedules the next one, until the grid's own OK appears.
 */
#include "features/inn/GetNewHeroLayer.h"

#include "base/Check.h"
#include "base/Random.h"
#include "config/GoodsTables.h"
#include "config/HeroTables.h"
#include "config/XinfaTables.h"
#include "data/ResourceData.h"
#include "engine/nodes/ParticleSystem.h"
#include "features/inn/InnGuideSteps.h"
#include "features/inn/InnRules.h"
#include "shell/guide/NewbieGuideHelper.h"
#include "shell/system/CGameSystem.h"
#include "toolkit/Layout.h"
#include "toolkit/MusicPlayer.h"
#include "toolkit/StockEffects.h"
#include "toolkit/Style.h"
#include "toolkit/TouchPriorities.h"
#include "toolkit/text/CColorLabel.h"
#include "toolkit/text/ColorMultiLabel.h"
#include "toolkit/text/StrokeLabel.h"
#include "widgets/HeroModelNode.h"
#include "widgets/goods/GoodsIcons.h"
#include "widgets/hearts/HeartIcon.h"

namespace wuxia {

using namespace act;
namespace {

constexpr int kHeroSound = 5035;
constexpr int kGoodsSound = 5037;
constexpr int kOkSound = 5038;
constexpr Color kFragmentCount = kSkyText;
constexpr Color kOwnedNote = kGoldText;
// Serves both as the fade time of the dimmer and as the wait before _showHero, so the content
// appears just as the dimmer has cleared.
constexpr float kShowDelay = 0.6f;
constexpr float kGridStep = 0.3f;

// A hero the player already owns counts as one too, although it is shown as fragments; it gets the
// hero sound and its own presentation within a grid.
bool isHero(const GetNewHeroParams& params)
{
    return params.kind == GetNewHeroKind::NewHero || params.kind == GetNewHeroKind::OwnedHero;
}

// Returns null after a failed check, so callers have to test the row before using it.
const HeroConfigData* heroRow(int heroId)
{
    const HeroConfigData* row = HeroConfig::instance()->GetHeroConfig(heroId);
    check(row, "GetHeroConfig failed");
    return row;
}

Point center()
{
    const Size visible = director().getVisibleSize();
    return {visible.width / 2, visible.height / 2};
}

// A fixed 288 above the centre, whatever the visible height. The OK button at top() - 494
// therefore sits 206 below the centre.
float top()
{
    return center().y + 288;
}

} // namespace

// The switch gathers name, colour and the inputs for the count, and the labels are added once
// after it. If a config row is missing, the name stays empty and the colour stays that of quality
// 1, but the node is still built.
GetHeroItemNode::GetHeroItemNode(const GetNewHeroParams& params)
{
    std::string name;
    Color color = ResourceData::GetColorByQua(1);
    int fragmentsOf = 0;
    int goodsType = 0;
    switch (params.kind) {
    case GetNewHeroKind::NewHero:
    case GetNewHeroKind::OwnedHero:
        if (const HeroConfigData* row = heroRow(params.heroId)) {
            const bool owned = params.kind == GetNewHeroKind::OwnedHero;
            name = owned ? row->Hero_Name + text("suipian") : row->Hero_Name;
            // Fragments of an owned hero keep the quality 1 colour set above; a new hero takes the
            // colour of the quality drawn.
            if (!owned)
                color = ResourceData::GetColorByQua(params.quality);
            // Filled for new heroes as well; whether a number appears under the name is left to
            // resultCount.
            fragmentsOf = row->InviteNum;
            add(sprite("t_tubiaodi_001.png"), {.at = {0, 0}});
            add(ResourceData::GetGoodItemSprite(row->PieceId, !owned), {.at = {0, 0}, .z = 1});
        }
        break;
    case GetNewHeroKind::Goods:
        if (const GoodConfigData* goods = GoodConfig::instance()->GetGoodConfigData(params.itemId);
            check(goods, "GetGoodConfigData failed")) {
            name = goods->name;
            goodsType = static_cast<int>(goods->type);
        }
        add(sprite("t_tubiaodi_001.png"), {.at = {0, 0}});
        add(ResourceData::GetGoodItemSprite(params.itemId), {.at = {0, 0}, .z = 1});
        break;
    case GetNewHeroKind::Heart:
        if (const XinFaConfigData* heart = XinFaConfig::instance()->GetXinFaConfigData(params.itemId);
            check(heart, "GetXinFaConfigData failed")) {
            name = heart->XinfaName;
            color = ResourceData::GetColorByQua(heart->XinfaQua);
        }
        add(wuxia::create<HeartIcon>(params.itemId), {.at = {0, 0}, .z = 1});
        break;
    case GetNewHeroKind::None: break;
    }
    add(strokeLabel(name, 20, color, 1, kBlack), {.at = {0, -55}});
    if (const std::optional<int> count = resultCount(params, fragmentsOf, goodsType))
        add(label(Strprintf("%s%d", text("chenghao"), *count), 20, color), {.at = {0, -77}});
    // The icon pops in: it starts at 1.2, swells to 1.5 in a tenth of a second and settles at 1.0
    // in another tenth.
    setScale(1.2f);
    run(sequence(scaleTo(0.1f, 1.5f), scaleTo(0.1f, 1.0f)));
}

GetNewHeroLayer::GetNewHeroLayer(const GetNewHeroParams& params) : m_params(params)
{
    setTouchPriority(priority::kNewHero);
    const Point middle = center();
    add(sprite("img/kezhan_beijing_02.jpg"), {.at = middle, .z = -2});
    add(wuxia::create<ParticleSystem>("particle/999.plist"),
        {.at = middle, .z = -1, .scale = params.kind == GetNewHeroKind::Goods ? 1.f : 2.f});
    add(dimmer(127), {.z = 3})->run(fadeTo(kShowDelay, 0));
    add(playOnce("texiao/ui/kezhan_chuxian_02/kezhan_chuxian_02.ani"), {.at = middle, .z = 4});
    // One animation is used twice: the first copy ends at the centre line, the second starts there
    // and is flipped, so together they make a symmetric picture.
    add(playOnce("texiao/ui/kezhan_chuxian_01/kezhan_chuxian_01.ani"), {.at = middle, .anchor = kRight, .z = 5});
    Sprite* mirrored =
        add(playOnce("texiao/ui/kezhan_chuxian_01/kezhan_chuxian_01.ani"), {.at = middle, .anchor = kLeft, .z = 5});
    mirrored->setFlipX(true);
    // The OK button does not exist before this call, so the layer cannot be dismissed during the
    // first 0.6 seconds; touches are swallowed meanwhile.
    run(sequence(delay(kShowDelay), call(this, [this] { _showHero(); })));
    playSound(isHero(params) ? kHeroSound : kGoodsSound);
    setTouchEnabled(true);
}

GetNewHeroLayer* GetNewHeroLayer::create(const GetNewHeroParams& params)
{
    CGameSystem* system = GetGameSystemPtr();
    return system ? system->add(wuxia::create<GetNewHeroLayer>(params), {.z = 0}) : nullptr;
}

void GetNewHeroLayer::_showHero()
{
    const Point middle = center();
    Menu* buttons = add(menu(priority::kNewHeroMenu), {.at = {0, 0}, .z = 2});
    auto* ok =
        buttons->add(captionButton("t_anniu_054.png", Caption{"queding", 30, kIvoryText}, [this] { _menu_ok(); }),
                     {.at = {middle.x, top() - 494}});
    // Two guide steps share this button, so it is registered only for the one the guide stands at
    // now.
    for (const GuideStep step : {kInnFirstResultOk, kInnSecondResultOk})
        if (guide().isAt(step))
            guide().registerButton(step, ok);

    switch (m_params.kind) {
    case GetNewHeroKind::Goods: {
        add(wuxia::create<GetHeroItemNode>(m_params), {.at = middle + Point{0, 50}, .z = 1});
        const GoodConfigData* goods = GoodConfig::instance()->GetGoodConfigData(m_params.itemId);
        auto* description = add(wuxia::create<CColorLabel>(goods ? goods->description : "", 22), {.z = 1});
        // Centred by hand, because the width is known only once the label has been built from its
        // text.
        description->setPosition({middle.x - description->getLabelSize().width / 2, middle.y - 50});
        break;
    }
    case GetNewHeroKind::Heart:
        add(wuxia::create<GetHeroItemNode>(m_params), {.at = middle + Point{0, 50}, .z = 1});
        break;
    case GetNewHeroKind::NewHero:
    case GetNewHeroKind::OwnedHero: showHeroFigure(); break;
    case GetNewHeroKind::None: break;
    }
}

// Without a config row nothing is drawn here, but _showHero has added the OK button already, so
// the player can still leave.
void GetNewHeroLayer::showHeroFigure()
{
    const HeroConfigData* row = heroRow(m_params.heroId);
    if (!row)
        return;
    const Point middle = center();
    const float up = top();
    auto* figure = add(wuxia::create<HeroModelNode>(), {.at = {middle.x, up - 300}, .z = 1});
    figure->setHeroInfo(m_params.heroId, m_params.quality, false, false);
    if (const ProfessInfoConfigData* profession =
            ProfessInfoConfig::instance()->GetProfessInfoConfigData(row->Hero_Type))
        add(sprite("icon_zhiye/" + profession->Icon), {.at = {middle.x + 100, up - 300}, .z = 1});
    add(nineSlice("t_xinxikuang_001.png", {267, 43}), {.at = {middle.x, up - 361}, .z = 1});

    const bool owned = m_params.kind == GetNewHeroKind::OwnedHero;
    // The name is one line of coloured runs: a new hero shows just the name in its quality colour,
    // while an owned one is followed by the fragment word in white and the count from InviteNum in
    // its own colour.
    Segments runs{{row->Hero_Name, ResourceData::GetColorByQua(m_params.quality)}};
    if (owned) {
        runs.push_back({Strprintf(" %s", text("suipian")), kWhite});
        runs.push_back({Strprintf("%s%d", text("chenghao"), row->InviteNum), kFragmentCount});
    }
    auto* name = add(richLabel(std::move(runs), 20, 1000), {.z = 1});
    // The label is shifted by half its width and height so that its middle falls on the middle of
    // the plate at up - 361, however long the name is.
    name->setPosition({middle.x - name->getWidth() / 2, up - 361 + name->getHeight() / 2});
    if (owned) {
        auto* note = add(strokeLabel(Strprintf("%s%s%s%s%d", text("yiyongyougaixiakezhuanhuawei"), row->Hero_Name,
                                               text("suipian"), text("chenghao"), row->InviteNum),
                                     25, kOwnedNote, 1, kBlack),
                         {.at = middle + Point{0, 200}, .z = 3, .scale = 1.1f});
        note->run(sequence(scaleTo(0.2f, 1.2f), scaleTo(0.2f, 1.0f)));
    }
}

void GetNewHeroLayer::_menu_ok()
{
    // Only the first press counts. A second one would otherwise run the callback again and make a
    // grid advance twice for one hero.
    if (std::exchange(m_closed, true))
        return;
    // The second step is tried only when the first call reports that it advanced nothing, so one
    // press moves the guide by one step at most.
    if (!guide().advance(kInnFirstResultOk))
        guide().advance(kInnSecondResultOk);
    // The callback is a member of this layer, so it has to run before the removal, which may
    // destroy the layer. No member is touched after that.
    if (m_onOk)
        m_onOk();
    removeFromParent();
    playSound(kOkSound);
}

// The order is settled once, before any icon is shown, and m_shown indexes the reordered list from
// then on. The picker returns an index from 0 to remaining - 1, so 0 to 9 for ten left, and needs
// at least one remaining.
GetTenHeroLayer::GetTenHeroLayer(std::vector<GetNewHeroParams> results)
    : m_results(tenDrawOrder(std::move(results), [](int remaining) { return utilRandom::randInt(0, remaining - 1); }))
{
    setTouchPriority(priority::kTenHeroes);
    const Point middle = center();
    add(sprite("img/kezhan_beijing_02.jpg"), {.at = middle, .z = -1});
    add(dimmer(204), {.z = -2});
    Menu* buttons = add(menu(priority::kTenHeroesMenu), {.at = {0, 0}, .z = 2});
    m_ok = buttons->add(captionButton("t_anniu_054.png", Caption{"queding", 25, kIvoryText}, [this] { _menu_exit(); }),
                        {.at = {middle.x, middle.y - 200}, .visible = false});
    setTouchEnabled(true);
    // A draw of nothing has nothing to step through.
    if (m_results.empty())
        m_ok->setVisible(true);
    else
        createHeroItemNode();
}

GetTenHeroLayer* GetTenHeroLayer::create(const std::vector<GetNewHeroParams>& results)
{
    CGameSystem* system = GetGameSystemPtr();
    return system ? system->add(wuxia::create<GetTenHeroLayer>(results), {.z = 0}) : nullptr;
}

// Opens the step for the next result. A hero's layer lies at z 1 over this grid's z 0 on the same
// system layer, and the grid pauses until its OK. With no system layer the hero goes straight into
// the grid, so the sequence does not stall.
void GetTenHeroLayer::createHeroItemNode()
{
    if (isDone())
        return;
    const GetNewHeroParams& next = m_results[static_cast<std::size_t>(m_shown)];
    CGameSystem* system = GetGameSystemPtr();
    if (!isHero(next) || !system)
        return createHeroitemFunc();
    auto* single = system->add(wuxia::create<GetNewHeroLayer>(next), {.z = 1});
    // The callback is held by another layer, so it keeps a weak reference and does nothing if the
    // grid has gone before OK is pressed.
    single->setOKCallback([self = WeakRef<GetTenHeroLayer>(this)] {
        if (self)
            self->createHeroitemFunc();
    });
}

void GetTenHeroLayer::createHeroitemFunc()
{
    if (isDone())
        return;
    add(wuxia::create<GetHeroItemNode>(m_results[static_cast<std::size_t>(m_shown)]),
        {.at = center() + tenDrawPlace(m_shown), .z = 1});
    // Raised after the icon has used the index for its result and place. With ten results the last
    // icon uses 9, the count becomes 10, and OK appears instead of another step being scheduled.
    ++m_shown;
    if (isDone())
        m_ok->setVisible(true);
    else
        run(sequence(delay(kGridStep), call(this, [this] { createHeroItemNode(); })));
}

void GetTenHeroLayer::_menu_exit()
{
    // Keeps the grid open until all results are shown, even if this is called while the button is
    // still hidden.
    if (isDone())
        _removeSelf();
}

} // namespace wuxia
