/*
 * Fills the settings from configuration.plist once, in the constructor; a file that cannot be
 * loaded is reported and then read as an empty value.
 */
#include "base/Configuration.h"

#include "base/BuildSettings.h"
#include "base/Check.h"
#include "base/PropertyList.h"
#include "base/Strings.h"

namespace wuxia {

configuration::configuration()
{
    auto loaded = utilFile::createDictionaryWithContentsOfFile("configuration.plist");
    check(loaded, "configuration.plist cannot open");
    const PlistValue file = std::move(loaded).value_or(PlistValue());
    const auto textOr = [&file](std::string_view key, std::string_view fallback) {
        // Only an absent key takes the fallback; one that is present counts as it stands.
        return file.contains(key) ? file[key].asString() : std::string(fallback);
    };

    android_packagename = file["android_packagename"].asString();
    cooperationType = static_cast<CooperationType>(file["cooperationType"].asInt());
    updateVersionWeb = textOr("updateVersionWeb", buildSettings::kServerListBase);
    updateLogWeb = textOr("updateLogWeb", buildSettings::kLogUploadUrl);
    aboutUrl = file["aboutUrl"].asString();
    qaUrl = file["qaUrl"].asString();
    showdravo = file["showdravo"].asInt();
    Urldravo = file["Urldravo"].asString();
    cheatType = file["cheatType"].asInt();
    debugViewConfig = file["debugViewConfig"].asInt();

    // "2.7.1" gives 2 and 7, and the rest is ignored; "3" gives 3 and 0. With no parts at all,
    // both numbers keep the 1 from their declarations.
    if (const auto parts = utilString::Tokenize(file["version"].asString(), "."); !parts.empty()) {
        majorVersion = utilString::ToInt(parts[0]);
        minorVersion = parts.size() > 1 ? utilString::ToInt(parts[1]) : 0;
    }
}

} // namespace wuxia
