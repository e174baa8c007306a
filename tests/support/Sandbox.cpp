/*
 * Runs the same reset of services and paths when the sandbox begins and when it ends.
 */
#include "tests/support/Sandbox.h"

#include "base/Files.h"
#include "base/Log.h"
#include "base/Random.h"
#include "base/Service.h"
#include "base/Text.h"

namespace wuxia::test {

namespace {

void forgetEverything()
{
    shutDownServices();
    Log::ReleaseInstance();
    utilRandom::reset();
    resetPaths();
}

} // namespace

Sandbox::Sandbox()
{
    // Must come first, as resetPaths() would undo the paths set below.
    forgetEverything();
    setSearchPaths({resources.path()});
    setWritablePath(storage.path());
    setStoragePrefix("");
}

Sandbox::~Sandbox()
{
    // The two folders are members, so they are removed after this body, once the services have
    // shut down.
    forgetEverything();
}

void Sandbox::setTexts(const std::map<std::string, std::string>& texts) const
{
    resources.write("chineseText.plist", printPropertyList(PlistValue::Dictionary(texts.begin(), texts.end())));
    ConstChineseTextManager::freeInstance();
}

} // namespace wuxia::test
