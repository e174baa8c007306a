/*
 * Reads the pack's property list, sets two addresses of this server in it and saves the result to
 * another folder; it returns false if reading or saving fails.
 */
#include "demo/server/ClientSettings.h"

#include "base/Files.h"
#include "base/PropertyList.h"
#include "demo/server/DemoServer.h"

namespace wuxia::demo {

bool writeClientSettings(const DemoServer& server, const std::filesystem::path& packFolder,
                         const std::filesystem::path& folder, const std::map<std::string, std::string>& changes)
{
    constexpr std::string_view kName = "configuration.plist";
    const auto original = utilFile::createDictionaryWithContentsOfFile((packFolder / kName).string());
    if (!original)
        return false;

    PlistValue::Dictionary settings = original->asDictionary();
    settings["updateVersionWeb"] = server.serverListBase();
    settings["updateLogWeb"] = server.logUploadUrl();
    // Applied last, so a change with the key of an address replaces that address.
    for (const auto& [key, value] : changes)
        settings[key] = value;
    return saveFile(folder / kName, printPropertyList(settings));
}

} // namespace wuxia::demo
