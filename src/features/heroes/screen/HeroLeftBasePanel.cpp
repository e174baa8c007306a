/*
 * Gives the hero screen's left panels a common frame and a back button that fades in and out.
 * Which panel counts as home depends on HeroViewing's type, read anew on each call: the attribute
 * panel for a hero not recruited, the hero panel otherwise. The home panel skips both fades, and
 * going back is left to the screen's selectLeftPanel().
 */
#include "features/heroes/screen/HeroLeftBasePanel.h"

#include "features/heroes/screen/GameHeroPanel.h"
#include "toolkit/Layout.h"
#include "toolkit/MusicPlayer.h"
#include "widgets/HeroModelNode.h"

namespace wuxia {

using namespace act;
namespace {

constexpr int kBackSound = 5052;
constexpr int kFade = 1;

} // namespace

HeroLeftBasePanel::HeroLeftBasePanel(HeroLeftPanelType type) : m_type(type)
{
    add(nineSlice("wupin_zuiditoumingkuang_01.png", {304, 528}),
        {.at = fromTopLeft(18, 44), .anchor = kTopLeft, .z = -1});
    m_back = add(menu(heroScreen::kMenus), {.z = 2})
                 ->add(button("xiakecaoz_fanhui_007.png", [this] { _menu_back(); }),
                       {.at = fromTopLeft(2, 0), .anchor = kTopLeft});
    // Starts transparent, so the button appears only through showBackMenuItem().
    m_back->setOpacity(0);
}

bool HeroLeftBasePanel::isHome() const
{
    const bool notRecruited = HeroViewing::instance()->m_heroPanelType == HeroViewing::Type::NotRecruited;
    return m_type == (notRecruited ? HeroLeftPanelType::HLPT_ATTRIBUTE : HeroLeftPanelType::HLPT_HERO);
}

// False as well while there is no screen, so a panel that refreshes on this answer stays still
// then.
bool HeroLeftBasePanel::isCurrent() const
{
    const GameHeroPanel* screen = GameHeroPanel::getSingletonPtr();
    return screen && screen->GetCurrLeftType() == m_type;
}

void HeroLeftBasePanel::showBackMenuItem()
{
    if (isHome())
        return;
    // Both fades share one tag. Stopping the running one first keeps a fade-out still under way
    // from working against this fade-in.
    m_back->stopAction(kFade);
    m_back->run(fadeIn(0.3f), kFade);
}

void HeroLeftBasePanel::hideBackMenuItem()
{
    if (isHome())
        return;
    m_back->stopAction(kFade);
    m_back->run(fadeOut(0.2f), kFade);
}

void HeroLeftBasePanel::_menu_back()
{
    if (GameHeroPanel* screen = GameHeroPanel::getSingletonPtr()) {
        const bool notRecruited = HeroViewing::instance()->m_heroPanelType == HeroViewing::Type::NotRecruited;
        screen->selectLeftPanel(notRecruited ? HeroLeftPanelType::HLPT_ATTRIBUTE : HeroLeftPanelType::HLPT_HERO);
    }
    playSound(kBackSound);
}

Node* HeroLeftBasePanel::createTitleNode(std::string_view text)
{
    Node* title = group();
    title->add(label(text, 22, kTitleText));
    title->add(sprite("xiakecaoz_xiaotiao_01.png"), {.at = {-47, 0}, .anchor = {1, 0.5f}});
    title->add(mirroredSprite("xiakecaoz_xiaotiao_01.png"), {.at = {47, 0}, .anchor = {0, 0.5f}});
    return title;
}

} // namespace wuxia
