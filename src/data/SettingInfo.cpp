/*
 * Loads the options of the current user, writes them back one at a time and reports the volumes to
 * the observers. Each key is built from the user id at the moment of the call, so the id must be
 * set before loading or saving.
 */
#include "data/SettingInfo.h"

#include "base/Format.h"
#include "base/Settings.h"
#include "data/Outlets.h"
#include "data/UserInfo.h"

namespace wuxia {
namespace {

std::string keyOf(const auto& option)
{
    return Strprintf(option.keyFormat, user().userId);
}

} // namespace

void SettingInfo::loadSettingInfo()
{
    const utilUserDefault& stored = *utilUserDefault::instance();
    Options& o = m_options;
    // The value in memory is the default for a missing key. Without a Reset first, a new user
    // would inherit the last user's options.
    for (Option<int>* volume : {&o.music, &o.soundEffect})
        volume->value = stored.getIntegerForKey(keyOf(*volume), volume->value);
    for (Option<bool>* option :
         {&o.use3G, &o.consumePrompt, &o.buyFarmerPrompt, &o.yuanshenRemind, &o.combineWithIngots,
          &o.strengthenWithIngots, &o.yuanshenFill, &o.bossInspireRemind, &o.bossClearCD, &o.findHeartPrompt})
        option->value = stored.getBoolForKey(keyOf(*option), option->value);
    applyVolumes();
}

void SettingInfo::setVolume(Option<int>& option, int volume, bool save)
{
    option.value = volume;
    if (save)
        utilUserDefault::instance()->setIntegerForKey(keyOf(option), volume);
    applyVolumes();
}

void SettingInfo::setSwitch(Option<bool>& option, bool on)
{
    option.value = on;
    utilUserDefault::instance()->setBoolForKey(keyOf(option), on);
}

void SettingInfo::applyVolumes() const
{
    outlet::report([this](StateObserver& observer) {
        // Volume 50 becomes 0.5; the cast comes first because an integer division would give 0.
        observer.onVolumesChanged(static_cast<float>(getMusic()) / 100, static_cast<float>(getSoundEffect()) / 100);
    });
}

} // namespace wuxia
