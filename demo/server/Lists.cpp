/*
 * Describes, in one constant table, how messages with a list stay within what a packet carries,
 * and hands that table out as a read-only view. Rows whose length depends on other players or on
 * time come first, then those that travel in parts, then the bounded ones in ascending order of
 * id. Nothing here sends, cuts or splits a message, so the sending code has to keep to the fit
 * that its row states. Realm::transmit goes by the message's own inParts flag instead, and hangs
 * up the link when a message does not fit.
 */
#include "demo/server/Lists.h"

#include <array>

namespace wuxia::demo {
namespace {

using enum ListFit;

// The lists of other players, and of what time piles up, first; tests/server/ListsTest.cpp fills each past one
// packet, and fails for a message with a list that is not here.
constexpr std::array kLists{
    ListMessage{{254, 10}, Held, "the guilds, best ranked first, and which of those the player has asked to join"},
    ListMessage{{254, 36}, Spread, "the requests to join the guild, between 254/35 and 254/37"},
    ListMessage{{254, 7}, Spread, "the stove's log, between 254/6 and 254/8; thirty lines are kept"},
    ListMessage{{240, 1}, Spread, "the mails of the login stream; later each new mail comes alone"},
    ListMessage{{254, 2}, Capped, "the player's guild with its members, as many as the guild's level allows"},
    ListMessage{{254, 12}, Capped, "another guild with its members, as many as its level allows"},
    ListMessage{{237, 10}, Capped, "four recommended players"},
    ListMessage{{237, 21}, Capped, "the day's ten best given flowers"},
    ListMessage{{237, 23}, Capped, "the week's ten best given flowers"},
    ListMessage{{237, 29}, Capped, "the flowers of the player's friends, as many as the limit of friends allows"},
    ListMessage{{245, 1051}, Capped, "the arena: its five opponents and the player's ten latest reports"},
    ListMessage{{245, 1064}, Capped, "the arena's ten best, in flagged parts"},
    ListMessage{{249, 1051}, Capped, "the boss's thirty most hurtful"},
    ListMessage{{262, 9}, Capped, "the lottery's ten latest wins"},

    ListMessage{{245, 1059}, InParts, "an arena fight's record"},
    ListMessage{{249, 1053}, InParts, "a boss fight's record"},
    ListMessage{{255, 1060}, InParts, "a melee fight's record"},
    ListMessage{{251, 4}, InParts, "a piece of an activity, of its own length"},
    ListMessage{{251, 5}, InParts, "an activity's last piece"},

    // The login stream spreads the player's records, though none of them outgrows a packet.
    ListMessage{{1, 3}, Bounded, "the player's buildings"},
    ListMessage{{1, 13}, Bounded, "the player's hearts"},
    ListMessage{{1, 15}, Bounded, "the heroes the player has let go, one of each hero of the table"},
    ListMessage{{1, 100}, Bounded, "the player's heroes, one of each hero of the table"},
    ListMessage{{1, 101}, Bounded, "the player's copies, one of each copy of the table"},
    ListMessage{{1, 102}, Bounded, "the player's formation methods"},
    ListMessage{{1, 104}, Bounded, "the player's spirits, one of each kind"},
    ListMessage{{1, 105}, Bounded, "the bag, as many places as the player has"},
    ListMessage{{1, 106}, Bounded, "the tower's fights won, of the tower's floors"},
    ListMessage{{1, 107}, Bounded, "the player's tasks, of the task table"},
    ListMessage{{1, 108}, Bounded, "the guide steps passed, of the guide table"},
    ListMessage{{1, 109}, Bounded, "the player's elite copies, of the copy table"},
    ListMessage{{1, 110}, Bounded, "the copies open, of the copy table"},
    ListMessage{{1, 111}, Bounded, "the chapter awards taken, of the map table"},
    ListMessage{{2, 16}, Bounded, "the buildings that rose"},
    ListMessage{{2, 20}, Bounded, "the hill techniques raised"},
    ListMessage{{2, 21}, Bounded, "the buildings that opened"},
    ListMessage{{201, 1002}, Bounded, "a gate's start: the formation's heroes and their spirits"},
    ListMessage{{201, 1013}, Bounded, "a chapter award's items"},
    ListMessage{{201, 1015}, Bounded, "a sweep's win: the formation's heroes and the gate's drops"},
    ListMessage{{211, 1013}, Bounded, "the formation methods that rose"},
    ListMessage{{221, 1020}, Bounded, "the items that an equipping moved"},
    ListMessage{{221, 1022}, Bounded, "the items that a skill took"},
    ListMessage{{221, 1026}, Bounded, "the items that a skill took"},
    ListMessage{{221, 1035}, Bounded, "what a passing gave back"},
    ListMessage{{221, 1039}, Bounded, "what an aptitude meal ate and gave back"},
    ListMessage{{230, 1042}, Bounded, "the spirits whose cool-down ended, one of each kind"},
    ListMessage{{230, 1061}, Bounded, "the spirit stocks"},
    ListMessage{{230, 1063}, Bounded, "the heroes filled with spirits, of the formation"},
    ListMessage{{231, 3}, Bounded, "a draw's results, ten at most"},
    ListMessage{{231, 7}, Bounded, "the items that improving a hero took"},
    ListMessage{{233, 4}, Bounded, "the hearts found, as many as the hunt's places hold"},
    ListMessage{{233, 18}, Bounded, "the hunt's places after combining"},
    ListMessage{{233, 26}, Bounded, "the hunt's places after cleaning up"},
    ListMessage{{233, 28}, Bounded, "the hearts that a combining ate"},
    ListMessage{{236, 1}, Bounded, "a rolling notice's items"},
    ListMessage{{237, 19}, Bounded, "the currencies that giving flowers changed"},
    ListMessage{{238, 2}, Bounded, "the daily tasks, of the table"},
    ListMessage{{238, 3}, Bounded, "the daily boxes, of the table"},
    ListMessage{{238, 5}, Bounded, "a daily box's goods"},
    ListMessage{{240, 2}, Bounded, "the temporary bag, one entry for each kind of goods"},
    ListMessage{{240, 8}, Bounded, "a mail's attachments"},
    ListMessage{{240, 10}, Bounded, "the temporary bag's goods, one entry for each kind"},
    ListMessage{{241, 1053}, Bounded, "what using an item gave"},
    ListMessage{{241, 1059}, Bounded, "the bag's places after sorting"},
    ListMessage{{242, 1053}, Bounded, "the items that a combining took"},
    ListMessage{{243, 1053}, Bounded, "a tower fight's gains"},
    ListMessage{{243, 1060}, Bounded, "a tower sweep's gains, of the tower's floors"},
    ListMessage{{244, 1050}, Bounded, "the tasks that started"},
    ListMessage{{244, 1051}, Bounded, "the tasks that moved"},
    ListMessage{{244, 1053}, Bounded, "a task's reward"},
    ListMessage{{245, 1062}, Bounded, "an arena fight's two sides"},
    ListMessage{{245, 1068}, Bounded, "another player's heroes, of a formation's five places"},
    ListMessage{{245, 1070}, Bounded, "the arena's score rewards, of the table"},
    ListMessage{{245, 1072}, Bounded, "a score reward's goods"},
    ListMessage{{246, 1051}, Bounded, "a guide step's reward"},
    ListMessage{{248, 1}, Bounded, "the products bought, of the product table"},
    ListMessage{{250, 6}, Bounded, "a purchase's items"},
    ListMessage{{250, 8}, Bounded, "a purchase's items"},
    ListMessage{{252, 1}, Bounded, "the daily presents, of the table"},
    ListMessage{{252, 2}, Bounded, "the first recharge's present"},
    ListMessage{{252, 3}, Bounded, "the presents of the VIP levels, of the table"},
    ListMessage{{252, 4}, Bounded, "the newcomer's present"},
    ListMessage{{252, 6}, Bounded, "a daily present's goods"},
    ListMessage{{252, 8}, Bounded, "the first recharge's goods"},
    ListMessage{{252, 10}, Bounded, "a VIP present's goods"},
    ListMessage{{252, 14}, Bounded, "a gift code's contents"},
    ListMessage{{254, 4}, Bounded, "the stove's ten positions and its pills, of the table"},
    ListMessage{{254, 14}, Bounded, "a new guild, with its founder alone"},
    ListMessage{{254, 25}, Bounded, "the pills that changed, of the table"},
    ListMessage{{254, 26}, Bounded, "the stove's new pills, of the table"},
    ListMessage{{254, 30}, Bounded, "one new line of the stove's log"},
    ListMessage{{254, 38}, Bounded, "one new request to join"},
    ListMessage{{254, 45}, Bounded, "one member who left"},
    ListMessage{{254, 46}, Bounded, "one member whose office changed"},
    ListMessage{
        {255, 1057}, Bounded, "the melee: the player's own results of the day's rounds, and the player's own rank"},
    ListMessage{{256, 4}, Bounded, "the online box's items"},
    ListMessage{{257, 2}, Bounded, "the growth funds, of the table"},
    ListMessage{{258, 1056}, Bounded, "the poem contest's reward"},
    ListMessage{{262, 1}, Bounded, "the thirty days of the calendar"},
    ListMessage{{262, 3}, Bounded, "a signed day's goods"},
    ListMessage{{262, 5}, Bounded, "the lottery's faces"},
    ListMessage{{262, 7}, Bounded, "a signed day's goods"},
};

} // namespace

// The table as a whole is not sorted by id, so a lookup has to scan it, and messages with the same
// main number can stand far apart: {240, 1} is Spread and near the top, while {240, 2} is Bounded
// and far below. A change to how a list is sent, such as spreading one that was capped, needs its
// row changed as well, because nothing in this code ties the two together.
std::span<const ListMessage> listMessages()
{
    // The span points into an array that lives as long as the program, and the texts in its rows
    // are string literals, so a caller may keep the span, a row's address or its text. Being
    // constexpr, the array is filled before any code runs, even the initializers of other globals.
    // Its length is deduced from the rows, so adding one needs no count changed here.
    return kLists;
}

} // namespace wuxia::demo
