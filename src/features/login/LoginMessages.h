#pragma once

#include <string_view>

namespace wuxia {

/// A bool of the settings file, set by the login: the city will open with a story.
inline constexpr std::string_view kCityStorySetting = "SceneCityPushStoryRes";

/// The answers to a login, and the stream that fills the player's state after it.
void registerLoginMessages();

} // namespace wuxia
