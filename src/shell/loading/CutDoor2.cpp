/*
 * Builds two mirrored doors that meet at the screen's centre and plays them shut or open.
 * Construction leaves them closed, so the opening starts from there, while the closing first moves
 * them out to the sides. Either effect ends by calling back and removing the layer, so an instance
 * serves for one of them.
 */
#include "shell/loading/CutDoor2.h"

#include "toolkit/Layout.h"
#include "toolkit/utilUi.h"

namespace wuxia {
namespace {

constexpr float kDoorHeight = 640;

} // namespace

CutDoor2::CutDoor2() : m_wings{buildWing(-1), buildWing(1)}
{
    // After both doors, so that the lines run over the seam.
    for (Wing& wing : m_wings)
        wing.line = add(sprite("changSeneEffect/jiemianqiehuan_xian_001.png"),
                        {.at = screenCenter(), .anchor = kLeft, .z = 1, .rotation = -90 * wing.side, .visible = false});
    listenToTouches({.priority = priority::kLoading, .began = [](const Touch&) { return true; }});
}

CutDoor2::Wing CutDoor2::buildWing(float side)
{
    const bool left = side < 0;
    // The anchor is the edge at the seam: placed at the centre, the left door reaches left and the
    // right one reaches right.
    auto* door = add(sprite("changSeneEffect/jiemianqiehuan_shang_001.jpg"),
                     {.at = screenCenter(), .anchor = left ? kRight : kLeft, .z = 1});
    door->setFlipX(!left);
    auto* ornament = door->add(sprite("changSeneEffect/jiemianqiehuan_huawen_001.png"),
                               {.at = {left ? door->getWidth() - 41 : 41, door->getHeight() / 2 + 24}, .anchor = kTop});
    // Lets the ornament fade along with its door when the doors open.
    utilUi::setAllCascadeOpacityEnabled(door);
    return {side, door, ornament, nullptr};
}

void CutDoor2::showCloseDoorEffect(std::function<void()> onClosed)
{
    addBars({});
    const Size screen = visibleSize();
    for (const auto& [side, door, ornament, line] : m_wings) {
        // On a screen 960 wide the seam edges start 480 from the centre, at the screen's borders.
        // The doors meet after 0.2 s, spring 10 apart and meet again at 0.4 s.
        door->setPosition(fromCenter(side * screen.width / 2, 0));
        door->run(act::sequence(act::moveTo(0.2f, screenCenter()), act::moveTo(0.1f, fromCenter(side * 10, 0)),
                                act::moveTo(0.1f, screenCenter())));
        ornament->run(act::sequence(act::delay(0.2f), act::rotateTo(0.2f, side * 20), act::rotateTo(0.15f, side * -15),
                                    act::rotateTo(0.1f, side * 10), act::rotateTo(0.05f, side * -5),
                                    act::rotateTo(0.05f, 0)));
        // Waits for the doors to settle at 0.4 s; its moves of 0.1, 0.3 and 0.3 s then end at 1.1
        // s, when finishAfter calls back. The line is turned upright, so its width is what must
        // clear the screen's edge.
        line->run(act::sequence(act::delay(0.4f), act::show(), act::moveTo(0.1f, fromCenter(0, side * -150)),
                                act::moveTo(0.3f, fromCenter(0, side * -200)),
                                act::moveTo(0.3f, fromCenter(0, -side * (screen.height / 2 + line->getWidth())))));
    }
    finishAfter(1.1f, std::move(onClosed));
}

void CutDoor2::showOpenDoorEffect(std::function<void()> onOpen)
{
    addBars(act::sequence(act::delay(0.2f), act::fadeOut(0.3f)));
    for (const Wing& wing : m_wings)
        wing.door->run(
            act::sequence(act::delay(0.2f),
                          act::spawn(act::fadeOut(0.2f), act::moveBy(0.3f, {wing.side * visibleSize().width / 2, 0}))));
    finishAfter(1, std::move(onOpen));
}

void CutDoor2::addBars(const Action& action)
{
    const Size screen = visibleSize();
    if (screen.height <= kDoorHeight)
        return;
    // At a height of 768 each bar is (768 - 640) / 2 + 1 = 65 high. The extra unit makes up for
    // the truncation, so no gap shows beside the doors.
    const Size bar{screen.width, std::trunc((screen.height - kDoorHeight) / 2 + 1)};
    for (const float y : {0.f, screen.height - bar.height})
        add(create<ColorLayer>(kBlack, 255, bar), {.at = {0, y}})->run(action);
}

void CutDoor2::finishAfter(float seconds, std::function<void()> callback)
{
    // The callback comes before the removal, so the layer is still in place while it runs.
    run(act::sequence(act::after(seconds, std::move(callback)), act::removeSelf()));
}

} // namespace wuxia
