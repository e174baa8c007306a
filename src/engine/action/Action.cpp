/*
 * Supplies two fallbacks: a reverse that merely waits, and a default action of zero length.
 */
#include "engine/action/Action.h"

#include "base/Check.h"
#include "engine/action/Actions.h"

namespace wuxia {

Action ActionBehavior::reversed() const
{
    failCheck("this action has no reverse");
    return act::delay(static_cast<float>(m_duration));
}

Action::Action() : Action(act::delay(0)) {}

} // namespace wuxia
