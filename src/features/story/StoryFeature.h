#pragma once

namespace wuxia {

void registerStory();

} // namespace wuxia
