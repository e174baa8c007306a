#pragma once

namespace wuxia {

/// The server's clock, and the notices that end a connection.
void registerSessionMessages();

} // namespace wuxia
