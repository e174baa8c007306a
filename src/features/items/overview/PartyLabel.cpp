/*
 * Shows a sect's emblem that drifts between two points and turns a tap on it into the sect panel.
 * setPartyId() picks the picture and starts the movement; the three touch handlers share m_isTap,
 * which is set when a touch is claimed, cleared by a drag and consumed at the end. The sect id is
 * read at the tap, so the panel follows the id set last.
 */
#include "features/items/overview/PartyLabel.h"

#include "base/Check.h"
#include "base/Format.h"
#include "config/SocialTables.h"
#include "shell/window/Panels.h"
#include "toolkit/Layout.h"
#include "toolkit/TouchPriorities.h"
#include "toolkit/views/CTableViewControl.h"

#include <utility>

namespace wuxia {
namespace {

bool listsHeroes(int sectId)
{
    const PartyConfigData* sect = PartyConfig::instance()->GetPartyData(sectId);
    return sect && !sect->heroes.empty();
}

/// The table that shows a node, if any.
const CTableViewControl* tableOf(const Node* node)
{
    // Walks up through the parents, as the emblem may sit several nodes below its table; null
    // means that no table clips it.
    for (const Node* up = node->getParent(); up; up = up->getParent())
        if (const auto* table = dynamic_cast<const CTableViewControl*>(up))
            return table;
    return nullptr;
}

} // namespace

PartyLabel::PartyLabel(Point firstPoint, Point secondPoint) : m_first(firstPoint), m_second(secondPoint)
{
    m_emblem = add(sprite(), {.tag = 1});
    setTouchPriority(priority::kSectBadge);
    setTouchEnabled(true);
}

void PartyLabel::setPartyId(int id)
{
    m_partyId = id;
    const PartyConfigData* sect = PartyConfig::instance()->GetPartyData(id);
    if (!check(sect, "GetPartyData failed"))
        return;
    m_emblem->setPicture(Strprintf("icon_party/%s", sect->Pic));
    // Starts the loop once: a label given another sect keeps the movement it has, since a second
    // endless one would fight over the position.
    if (m_emblem->runningActionCount() == 0) {
        m_emblem->setPosition(m_second);
        m_emblem->run(act::forever(act::sequence(act::moveTo(1, m_first), act::moveTo(1, m_second))));
    }
}

bool PartyLabel::onTouchBegan(const Touch& touch)
{
    const CTableViewControl* table = tableOf(this);
    if (!isShown() || (table && !table->getIsNodeVisible(m_emblem)) ||
        !m_emblem->getWorldBounds().contains(touch.location))
        return false;
    m_isTap = true;
    return true;
}

void PartyLabel::onTouchMoved(const Touch& touch)
{
    // Once cleared, the tap stays lost even when the finger comes back within 5 points.
    if (strayedFromTap(touch.start, touch.location))
        m_isTap = false;
}

void PartyLabel::onTouchEnded(const Touch&)
{
    if (std::exchange(m_isTap, false))
        _showPartyInfo();
}

void PartyLabel::_showPartyInfo() const
{
    // The sect panel opens by its record: it belongs to the heroes, above this page.
    if (listsHeroes(m_partyId))
        showPanel(RecordId::HeroParty, m_partyId);
}

} // namespace wuxia
