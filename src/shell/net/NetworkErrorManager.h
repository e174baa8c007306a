#pragma once

#include "base/PropertyList.h"
#include "base/Service.h"

namespace wuxia {

/// The texts of the server's result codes, from NetworkError.plist.
class NetworkErrorManager : public Service<NetworkErrorManager> {
public:
    NetworkErrorManager();

    std::string getErrorText(int code) const;

private:
    PlistValue m_texts;
};

} // namespace wuxia
