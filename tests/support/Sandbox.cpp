#include "tests/support/Sandbox.h"

#include "base/Files.h"
#include "base/Services.h"
#include "base/Text.h"

namespace wuxia::test {

Sandbox::Sandbox()
{
    releaseBaseServices();
    setSearchPaths({resources.path()});
    setWritablePath(storage.path());
    setStoragePrefix("");
}

Sandbox::~Sandbox()
{
    releaseBaseServices();
    resetPaths();
}

void Sandbox::setTexts(const std::map<std::string, std::string>& texts) const
{
    resources.write("chineseText.plist", printPropertyList(PlistValue::Dictionary(texts.begin(), texts.end())));
    ConstChineseTextManager::ReleaseInstance();
}

} // namespace wuxia::test
