/*
 * Looks up the running scene's system layer afresh on each call and forwards the request, or drops
 * it when there is none. showMessage() turns its key into text and goes through showText().
 */
#include "shell/system/Prompts.h"

#include "base/Text.h"
#include "shell/system/CGameSystem.h"

namespace wuxia {

void showMessage(std::string_view key, float seconds)
{
    showText(text(key), seconds);
}

void showText(std::string_view text, float seconds)
{
    if (auto* system = GetGameSystemPtr())
        system->ShowSystemMessage(text, seconds);
}

void lockInput()
{
    if (auto* system = GetGameSystemPtr())
        system->ShowGameLocker();
}

void unlockInput()
{
    if (auto* system = GetGameSystemPtr())
        system->HideGameLocker();
}

} // namespace wuxia
