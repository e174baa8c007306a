/*
 * Shows one sect at a time as a scene node of ground, emblem, motto and standing heroes, and puts
 * a speech bubble over one of them every three seconds. Opening the panel or pressing a sect
 * button goes through _setPartyId, which releases the old scene, stores the new id and builds the
 * next scene. m_items and m_scene describe the shown scene, m_incomingItems and m_targetPartyId
 * one that waits to replace it. The item lists and m_bubbles hold plain pointers to nodes in the
 * tree, so they are emptied along with the removal of those nodes.
 */
#include "features/heroes/overview/HeroPartyPanel.h"

#include "base/Files.h"
#include "base/Format.h"
#include "base/Random.h"
#include "config/CharacterManager.h"
#include "data/social/ChatManager.h"
#include "engine/action/Animate.h"
#include "engine/draw/Image.h"
#include "features/heroes/overview/HeroOverviewRules.h"
#include "features/items/overview/PartyLabel.h"
#include "toolkit/Layout.h"
#include "toolkit/StockEffects.h"
#include "toolkit/resources/utilZelo.h"
#include "toolkit/text/FaceLabel.h"

#include <algorithm>
#include <array>
#include <span>

namespace wuxia {
namespace {

constexpr float kSceneScale = 1.25f;
constexpr int kSceneTag = 4;
/// The scene of the sect that an animated change brings in.
constexpr int kIncomingSceneTag = 5;
constexpr int kBubbleZ = 5;
constexpr Size kBubbleText{244, 200};

const CharacterData* modelOf(int modelId)
{
    return CharacterManager::instance()->GetCharacterDataByModelId(modelId);
}

MenuItem* tintedButton(std::string_view picture, MenuItem::Callback callback)
{
    // The tint goes on a second sprite, as the resting picture must keep its own colours.
    Sprite* pressed = sprite(picture);
    pressed->setColor(kPressedTint);
    return create<ImageMenuItem>(sprite(picture), pressed, nullptr, std::move(callback));
}

} // namespace

// --- a standing hero

PartyHeroItem::PartyHeroItem(const PartyHeroData& data) : m_modelId(data.heroId), m_say(data.dialog)
{
    m_figure = add(sprite());
    // Without a model the figure stays an empty sprite, and the name board is still placed from
    // its size and anchor.
    if (const CharacterData* model = modelOf(m_modelId)) {
        m_figure->setPicture(utilZelo::getAnimationSpriteFrameByIndex(model->standFile, 0));
        m_figure->run(act::forever(act::animate(model->standFile)));
        m_figure->setAnchor({0.5f, model->standRatio});
    }
    m_figure->setFlipX(utilRandom::generator().unit() < 0.5);
    const Size size = m_figure->getContentSize();
    // The anchor marks the feet, so anchor.y * height is their level inside the picture and the
    // board lies 20 below it.
    auto* board = m_figure->add(sprite("party_panel/party_name_board.png"),
                                {.at = {size.width / 2, m_figure->getAnchor().y * size.height - 20}, .rotation = 90});
    m_figure->add(label(data.name, 18, kPlainText), {.at = board->getPosition(), .z = 1});
    setTouchPriority(partyPriority::kControls);
    setSwallowsTouches(false);
    setTouchEnabled(true);
}

PartyHeroItem::~PartyHeroItem()
{
    if (const CharacterData* model = modelOf(m_modelId))
        for (const std::string* file : {&model->standFile, &model->skillFile, &model->attackFile})
            utilZelo::removeUnusedAnimationResByFileName(*file);
}

float PartyHeroItem::headHeight() const
{
    const CharacterData* model = modelOf(m_modelId);
    return model ? static_cast<float>(model->headPosY) : 0;
}

// A box of 100 by 150, from 25 below the feet to 125 above them, takes the tap whatever the size
// of the picture. While the skill plays, m_acting refuses new taps, so the action is not restarted
// midway.
bool PartyHeroItem::onTouchBegan(const Touch& touch)
{
    const Point feet = m_figure->getWorldPosition();
    const Rect box{{feet.x - 50, feet.y - 25}, {100, 150}};
    m_isTap = !m_acting && isShown() && box.contains(touch.location);
    return m_isTap;
}

void PartyHeroItem::onTouchMoved(const Touch& touch)
{
    if (strayedFromTap(touch.start, touch.location))
        m_isTap = false;
}

void PartyHeroItem::onTouchEnded(const Touch&)
{
    const CharacterData* model = modelOf(m_modelId);
    // The exchange clears the tap whatever follows; a finger that strayed or a missing model ends
    // here.
    if (!std::exchange(m_isTap, false) || !model)
        return;
    const std::string& file = !model->skillFile.empty() ? model->skillFile : model->attackFile;
    // m_acting holds until _runStandAni, called at the end of the sequence, starts the stand loop
    // again. The loop running now has to stop first, or both would drive the same sprite.
    m_acting = true;
    m_figure->stopAllActions();
    m_figure->run(act::sequence(act::animate(file), act::call([this] { _runStandAni(); })));
}

void PartyHeroItem::_runStandAni()
{
    if (const CharacterData* model = modelOf(m_modelId))
        m_figure->run(act::forever(act::animate(model->standFile)));
    m_acting = false;
}

// --- the panel

HeroPartyPanel::HeroPartyPanel()
{
    const RecordingScope recording(kTraits.record);
    loadAtlas("biaoqing/biaoqing.plist");
    const Point c = screenCenter();
    // Four places in the front and back rows, three in the middle one.
    constexpr std::array kFourAcross{-300.0f, -100.0f, 100.0f, 300.0f};
    constexpr std::array kThreeAcross{-200.0f, 0.0f, 200.0f};
    // Makes 11 places, four, three and four. createSceneNode hands them out in this order, so the
    // first four heroes take the row nearest the middle of the screen.
    for (const float y : {-20.0f, -120.0f, -220.0f}) {
        const std::span<const float> row = y == -120.0f ? std::span<const float>(kThreeAcross) : kFourAcross;
        for (const float x : row)
            m_standPoints.push_back(c + Point{x, y});
    }

    const std::vector<const PartyConfigData*> sects = PartyConfig::instance()->getPartyDatas();
    const Size window = visibleSize();
    float height = window.height;
    // Only measured: the sect shown may be another, and a picture loaded here would go into the panel's record.
    if (!sects.empty())
        if (const auto bytes = utilFile::getFileData(Strprintf("fightScene/%s", sects.front()->Scene)))
            if (const std::optional<Size> ground = imageSize(*bytes))
                height = std::min(ground->height * kSceneScale, window.height);
    // With a ground 400 high in a window of 640 the scaled height is 500, so the edge lies 250
    // above the centre. The emblem and the motto hang from it.
    m_topEdge = c.y + height / 2;

    auto* buttons = add(menu(partyPriority::kControls), {.z = 1});
    buttons->add(button("t_anniu_020.png", [this] { _exit(); }), {.at = {window.width - 55, window.height - 55}});
    m_sectButtons[0] = buttons->add(tintedButton("party_panel/menpai_shangyige.png", [this] { _prevParty(); }),
                                    {.at = fromTopLeft(100, 390)});
    m_sectButtons[1] = buttons->add(tintedButton("party_panel/menpai_xiayige.png", [this] { _nextParty(); }),
                                    {.at = fromTopLeft(860, 390)});
}

void HeroPartyPanel::ShowHeroPartyPanel(int sectId)
{
    open([this, sectId] {
        _setPartyId(sectId);
        scheduleUpdate();
    });
}

void HeroPartyPanel::HideHeroPartyPanel()
{
    close();
    releaseScene();
    unscheduleUpdate();
}

void HeroPartyPanel::releaseScene()
{
    // Bubbles hang on the panel rather than on the scene, so they need a step of their own. The
    // background goes last, when the sprite that used it has left with the scene.
    _removeAllDialogs();
    _releaseHeroModel();
    releaseIncoming();
    _releaseBackgroundImg();
}

void HeroPartyPanel::releaseIncoming()
{
    m_incomingItems.clear();
    if (Node* incoming = findChild<Node>(kIncomingSceneTag))
        incoming->removeFromParent();
}

void HeroPartyPanel::_releaseHeroModel()
{
    // Each figure unloads its model as it goes.
    m_items.clear();
    if (m_scene)
        m_scene->removeFromParent();
    m_scene = nullptr;
}

void HeroPartyPanel::_releaseBackgroundImg() const
{
    if (const PartyConfigData* sect = PartyConfig::instance()->GetPartyData(m_partyId))
        utilZelo::removeUnusedTextureForKey(Strprintf("fightScene/%s", sect->Scene));
}

void HeroPartyPanel::_prevParty()
{
    _setPartyId(PartyConfig::instance()->getPrevId(m_partyId));
}

void HeroPartyPanel::_nextParty()
{
    _setPartyId(PartyConfig::instance()->getNextId(m_partyId));
}

void HeroPartyPanel::_setPartyId(int id)
{
    // Must come before the new id is stored, because _releaseBackgroundImg looks the picture up by
    // m_partyId.
    releaseScene();
    m_partyId = id;
    m_scene = add(createSceneNode(id, false), {.z = 0, .tag = kSceneTag});
}

void HeroPartyPanel::_setButtonEnabled(bool enabled)
{
    for (MenuItem* button : m_sectButtons)
        button->setEnabled(enabled);
}

void HeroPartyPanel::_sceneMoveActionFinish()
{
    _setButtonEnabled(true);
    // The old heroes and ground go while m_scene and m_partyId still name the old sect. Only then
    // do the incoming node, its items and the target id take their place.
    _releaseHeroModel();
    _releaseBackgroundImg();
    m_scene = findChild<Node>(kIncomingSceneTag);
    if (m_scene)
        m_scene->setTag(kSceneTag);
    m_items = std::exchange(m_incomingItems, {});
    m_partyId = m_targetPartyId;
}

Node* HeroPartyPanel::createSceneNode(int id, bool incoming)
{
    auto* scene = create<Node>();
    const PartyConfigData* sect = PartyConfig::instance()->GetPartyData(id);
    // An unknown sect yields an empty node, so the caller has a scene to add either way.
    if (!check(sect, "GetPartyData failed"))
        return scene;
    const Size window = visibleSize();
    const Point c = window.center();

    Sprite* ground =
        scene->add(sprite(Strprintf("fightScene/%s", sect->Scene)), {.at = c, .z = -1, .scale = kSceneScale});
    const Rect whole = ground->getTextureRect();
    // Cuts the ground to what the window shows after scaling: a window 960 wide shows 768 of the
    // picture, so one 1000 wide loses 116 on either side.
    const float width = std::min(whole.width, window.width / kSceneScale);
    ground->setTextureRect({{whole.x + (whole.width - width) / 2, whole.y}, {width, whole.height}});

    Sprite* emblem =
        scene->add(sprite(Strprintf("icon_party/%s", sect->Pic)), {.at = {c.x - 380, m_topEdge - 100}, .z = 2});
    emblem->run(act::forever(act::sequence(act::moveBy(1, {0, -10}), act::moveBy(1, {0, 10}))));
    auto* motto = scene->add(sprite("t_xuetiaokuang_001.png"), {.at = {c.x + 50, m_topEdge - 40}, .z = 1});
    motto->setScale(3, 2);
    scene->add(label(sect->Desc, 18), {.at = motto->getPosition(), .z = 2});

    if (incoming)
        m_targetPartyId = id;
    std::vector<PartyHeroItem*>& items = incoming ? m_incomingItems : m_items;
    // Heroes beyond the number of places are left out.
    for (std::size_t i = 0; i < sect->heroes.size() && i < m_standPoints.size(); ++i)
        items.push_back(scene->add(create<PartyHeroItem>(sect->heroes[i]), {.at = m_standPoints[i], .z = 3}));
    return scene;
}

void HeroPartyPanel::update(float dt)
{
    // The timer starts at 0, so the first bubble comes with the first update.
    m_speechTimer -= dt;
    if (m_speechTimer > 0)
        return;
    _showDialog();
    m_speechTimer = kSpeechInterval;
}

void HeroPartyPanel::_showDialog()
{
    if (m_items.empty())
        return;
    const int speaker = nextSpeaker(static_cast<int>(m_items.size()), m_lastSpeaker, utilRandom::generator().unit());
    m_lastSpeaker = speaker;
    const PartyHeroItem* item = m_items[speaker];

    Segments runs;
    for (const StringItem& piece : ChatManager::parseString(item->getSayContent()))
        runs.push_back({piece.text, kPlainText});
    auto* words = create<FaceLabel>(std::move(runs), 18, kBubbleText.width);
    auto* bubble = nineSlice("t_maopao_001.png");
    bubble->setContentSize(
        {std::max(kBubbleText.width, words->getWidth() + 32), std::max(bubble->getHeight(), words->getHeight() + 32)});
    // This point is the top left corner of a block of the words' size centred in the bubble.
    bubble->add(words, {.at = centerOf(bubble) - Point{words->getWidth(), -words->getHeight()} / 2});
    add(bubble, {.at = item->getPosition() + Point{0, item->headHeight() + 40}, .z = kBubbleZ});
    m_bubbles.push_back(bubble);
    // The bubble lives as long as the interval between two speeches, so it leaves at about the
    // time the next one comes.
    bubble->run(act::sequence(act::delay(kSpeechInterval), act::call([this, bubble] { _removeDialog(bubble); })));
}

void HeroPartyPanel::_removeDialog(Node* bubble)
{
    // Taken off the list first, so that _removeAllDialogs does not meet a node that is already
    // gone.
    std::erase(m_bubbles, bubble);
    bubble->removeFromParent();
}

void HeroPartyPanel::_removeAllDialogs()
{
    for (Node* bubble : m_bubbles)
        bubble->removeFromParent();
    m_bubbles.clear();
}

} // namespace wuxia
