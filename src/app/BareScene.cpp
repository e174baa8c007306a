/*
 * Fills the window with one colour and moves a text field to wherever a touch begins, asking for
 * the keyboard there.
 */
#include "app/BareScene.h"

#include "engine/Director.h"
#include "engine/nodes/ColorLayer.h"
#include "engine/ui/TextField.h"

namespace wuxia {

BareScene::BareScene()
{
    addChild(create<ColorLayer>(Color::hex(0x26323c), 255));
    auto* field = add(create<TextField>("Tap, then type", "", 32), {.at = visibleSize().center()});
    listenToTouches({.began = [field](const Touch& touch) {
        field->setPosition(touch.location);
        return field->attachWithIME();
    }});
    setBackKeyHandler([] { director().end(); });
}

} // namespace wuxia
