#pragma once

#include <optional>
#include <string>
#include <string_view>

/// The rules of the hero overview pages, the catalogue and the sect panel, over plain values.
namespace wuxia {

struct DismissCase {
    int activeHeroes = 0;
    bool wearsEquipment = false;
    bool wearsHearts = false;
};

/// The text key of the refusal to dismiss a hero, or none when the hero may go.
std::optional<std::string_view> dismissRefusal(const DismissCase& hero);

/// The copper that a hero leaves behind.
long long dismissCopper(int price, int levelDropCopper, int rankDropCopper);

enum class PassExpButton { Hidden, Grey, Shown };
PassExpButton passExpButton(int level, int openLevel, bool passedExp);

/// What the invite-back button of a dismissed hero does.
enum class InviteBack { Send, OfferPlace, TeamFull };
InviteBack inviteBackAction(int activeHeroes, int heroLimit, int finalLimit);

/// The catalogue lays n heroes and the locked place after them out in two columns, the first slot at the top left.
struct SlotPlace {
    float x = 0;
    float y = 0;
};
int catalogueRows(int heroes);
SlotPlace catalogueSlot(int slot, int rows);

/// The speaker after `last` among `count` figures, from a draw r in [0, 1). The last speaker is left out when there is
/// anyone else; with a single figure it speaks again.
int nextSpeaker(int count, int last, double r);

} // namespace wuxia
