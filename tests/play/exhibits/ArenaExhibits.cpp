#include "protocol/messages/Arena.h"
#include "shell/net/Messages.h"
#include "tests/play/Exhibits.h"

namespace wuxia::test {

const ExhibitList kArenaExhibits{
    {EWindowShowId::Arena, sceneState::Arena},
    {EWindowShowId::HeroList, sceneState::Arena},
    // The first of the computers that hold the ladder: its heroes come from the server first.
    {EWindowShowId::OpponentHeroes, sceneState::Arena, 1,
     [](int userId) { sendAndLock(msg::GetArenaPlayerHeroes{userId}); }},
};

} // namespace wuxia::test
