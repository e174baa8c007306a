#pragma once

namespace wuxia {

/// Ends this folder's process-wide services: stops the log upload, flushes the settings and forgets everything read
/// from files. The paths stay. Each service starts afresh at its next use.
void releaseBaseServices();

} // namespace wuxia
