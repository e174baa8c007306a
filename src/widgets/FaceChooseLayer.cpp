/*
 * Lets the player pick an emoticon from pages of animated faces. The table counts the animation
 * files to size its pages, each cell fills its slots with consecutive face numbers, and a tapped
 * slot looks up the picker among its ancestors and hands it the number. The picker passes that to
 * its callback or, without one, to the chat panel of its type, and closes shortly after.
 */
#include "widgets/FaceChooseLayer.h"

#include "base/Files.h"
#include "shell/scene/Scenes.h"
#include "toolkit/Layout.h"
#include "toolkit/StockEffects.h"
#include "toolkit/text/FaceLabel.h"
#include "toolkit/views/ScrollViewEx.h"
#include "widgets/CGameTopInfo.h"

#include <ranges>

namespace wuxia {
namespace {

constexpr Size kPage{545, 273};
constexpr int kColumns = 7;
constexpr int kFaceNumbers = 1000;
constexpr float kTapReach = 5;
constexpr float kCloseDelay = 0.1f;

// A face exists if its animation file does; there is no other list of valid numbers.
bool faceExists(int number)
{
    return fileExists(faceAnimationFile(number));
}

/// The touch priorities of the picker's slots, its list and itself.
struct PickerPriorities {
    int slots = 0;
    int list = 0;
    int layer = 0;
};

/// Where the scene gives the picker a height, the list comes just before the layer, and the slots just before the
/// list. Elsewhere all three share 0, and are asked in the order of their registration, the slots first.
PickerPriorities pickerPriorities(FacePanelType type)
{
    const ScenePriorities& scene = currentScenePriorities();
    const std::optional<int> layer = type == FacePanelType::FriendChat ? scene.friendFacePicker : scene.facePicker;
    if (!layer)
        return {};
    // A layer at -10 puts the list at -11 and the slots at -12.
    return {.slots = *layer - 2, .list = *layer - 1, .layer = *layer};
}

Point frameCorner(FacePanelType type)
{
    switch (type) {
    case FacePanelType::WorldChat: return fromBarTop(8, 117);
    case FacePanelType::FriendChat: return fromTopLeft(315, 105);
    default: return fromTopLeft(8, 117);
    }
}

} // namespace

FaceItem::FaceItem(int touchPriority) : m_face(add(sprite(), {.z = 0, .tag = 1}))
{
    setTouchPriority(touchPriority);
    // The touch has to go on to the list below, or a drag that starts on a face could not turn the
    // page.
    setSwallowsTouches(false);
    setTouchEnabled(true);
}

void FaceItem::setFaceId(int id)
{
    m_faceId = id;
    loopAnimation(m_face, id != 0 ? faceAnimationFile(id) : "");
}

bool FaceItem::onTouchBegan(const Touch& touch)
{
    // Being inside the picture is not enough: the point must also lie in the scroll windows around
    // the slot.
    m_armed =
        isShown() && m_face->getWorldBounds().contains(touch.location) && isInScrollWindows(*this, touch.location);
    return m_armed;
}

void FaceItem::onTouchMoved(const Touch& touch)
{
    // Once the finger has strayed 5 units from its start the slot stays disarmed, even if the
    // finger comes back.
    if (distance(touch.start, touch.location) >= kTapReach)
        m_armed = false;
}

void FaceItem::onTouchEnded(const Touch&)
{
    if (auto* picker = findAncestor<FaceChooseLayer>(); picker && m_armed && m_faceId != 0)
        picker->pick(m_faceId);
}

FaceChooseCell::FaceChooseCell(int slotPriority)
{
    for (int slot = 0; FaceItem * &item : m_items) {
        // Seven columns make four rows, filled from the top left. Slot 0 stands at (34, 241), and
        // slot 8, the second of the second row, at (114, 171).
        item = add(create<FaceItem>(slotPriority), {.at = {slot % kColumns * 80 + 34, 241 - slot / kColumns * 70}});
        ++slot;
    }
}

void FaceChooseCell::onUpdateViewCell(int page)
{
    // Pages count from 0 and faces from 1, so page 1 holds 29 to 56. A number without a file
    // empties its slot, which also clears what the cell showed for an earlier page.
    for (int number = page * kSlots + 1; FaceItem * item : m_items) {
        item->setFaceId(faceExists(number) ? number : 0);
        ++number;
    }
}

FaceChooseTable::FaceChooseTable(int touchPriority, int slotPriority)
{
    // The extra page takes the remainder of the division: 30 files make 30 / 28 + 1 = 2 pages.
    const auto faces = static_cast<int>(std::ranges::count_if(std::views::iota(0, kFaceNumbers), faceExists));
    init({.view = kPage,
          .cell = kPage,
          .count = faces / FaceChooseCell::kSlots + 1,
          .priority = touchPriority,
          .paged = true,
          .makeCell = [slotPriority] { return create<FaceChooseCell>(slotPriority); }});
}

FaceChooseLayer::FaceChooseLayer(FacePanelType type, std::function<void(int faceId)> onPick)
    : m_type(type), m_onPick(std::move(onPick))
{
    const PickerPriorities priorities = pickerPriorities(type);
    setTouchPriority(priorities.layer);
    setTouchEnabled(true);
    auto* frame = add(nineSlice("t_zhutikuang_011.png", {638, 378}), {.at = frameCorner(type), .anchor = kTopLeft});
    frame->add(nineSlice("t_zhutikuang_012.png", {558, 291}), {.at = centerOf(frame)});
    frame->add(create<FaceChooseTable>(priorities.list, priorities.slots), {.at = {48, 52}, .z = 1});
}

void FaceChooseLayer::pick(int faceId)
{
    // The delay keeps the picker, and the slot whose touch handler is calling, alive while the
    // receiver is told.
    scheduleOnce("close", kCloseDelay, [this] { _removeFaceChooseLayer(); });
    if (m_onPick)
        m_onPick(faceId);
    else if (m_type == FacePanelType::WorldChat)
        notify(kWorldChatFacePicked, faceId);
    else if (m_type == FacePanelType::FriendChat)
        notify(kFriendChatFacePicked, faceId);
}

} // namespace wuxia
