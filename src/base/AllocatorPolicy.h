#pragma once

namespace wuxia {

/// Sets how the process's heap hands out large blocks. Start-up calls it before anything is drawn, and so does any
/// program that draws without the app; calling it again changes nothing.
void setAllocatorPolicy();

} // namespace wuxia
