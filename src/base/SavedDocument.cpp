#include "base/SavedDocument.h"

#include "base/DamagedFiles.h"
#include "base/Files.h"
#include "base/Log.h"

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <vector>

namespace wuxia {
namespace {

/// More than this many attempts at parsing a salvaged start would make a large damaged file slow to open.
constexpr std::size_t kMostAttempts = 16;

/// A place after a whole tag, with the elements open there.
struct WholePlace {
    std::size_t end = 0;
    std::vector<std::string_view> open;
};

bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

bool endsName(char c)
{
    return isBlank(c) || c == '/' || c == '>';
}

/// Where the tag that starts at `at` ends (after its '>'), outside quoted values; npos when it does not.
std::size_t tagEnd(std::string_view text, std::size_t at)
{
    char quote = 0;
    for (std::size_t i = at + 1; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\0')
            return std::string_view::npos;
        if (quote != 0) {
            quote = c == quote ? 0 : quote;
        } else if (c == '"' || c == '\'') {
            quote = c;
        } else if (c == '>') {
            return i + 1;
        } else if (c == '<') {
            return std::string_view::npos;
        }
    }
    return std::string_view::npos;
}

/// Every place after a whole tag, in order, up to the first thing that is no tag.
std::vector<WholePlace> wholePlaces(std::string_view text)
{
    std::vector<WholePlace> places;
    std::vector<std::string_view> open;
    bool rooted = false;
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t next = text.find('<', at);
        if (text.substr(at, next == text.npos ? text.npos : next - at).find('\0') != text.npos || next == text.npos)
            break;
        const std::string_view rest = text.substr(next);
        std::size_t end = text.npos;
        if (rest.starts_with("<?") || rest.starts_with("<!--") || rest.starts_with("<![CDATA[")) {
            const std::string_view close = rest.starts_with("<?") ? "?>" : rest.starts_with("<!--") ? "-->" : "]]>";
            const std::size_t found = rest.find(close, 2);
            if (found == rest.npos || rest.substr(0, found).find('\0') != rest.npos)
                break;
            end = next + found + close.size();
        } else if (rest.starts_with("</")) {
            end = tagEnd(text, next);
            std::size_t nameEnd = 2;
            while (nameEnd < rest.size() && !endsName(rest[nameEnd]))
                ++nameEnd;
            if (end == text.npos || open.empty() || rest.substr(2, nameEnd - 2) != open.back())
                break;
            open.pop_back();
        } else if (rest.starts_with("<!")) {
            end = tagEnd(text, next);
        } else {
            end = tagEnd(text, next);
            std::size_t nameEnd = 1;
            while (nameEnd < rest.size() && !endsName(rest[nameEnd]))
                ++nameEnd;
            if (end == text.npos || nameEnd == 1 || (open.empty() && rooted))
                break;
            rooted = true;
            if (text[end - 2] != '/')
                open.push_back(rest.substr(1, nameEnd - 1));
        }
        if (end == text.npos)
            break;
        at = end;
        if (rooted)
            places.push_back({end, open});
        if (rooted && open.empty())
            break;
    }
    return places;
}

std::string closed(std::string_view text, const WholePlace& place)
{
    std::string start(text.substr(0, place.end));
    for (auto name = place.open.rbegin(); name != place.open.rend(); ++name)
        start += "</" + std::string(*name) + ">";
    return start;
}

/// Anything at all under that name: a file, a folder, a link that leads nowhere.
bool anythingAt(const std::string& path)
{
    std::error_code ignored;
    return std::filesystem::exists(std::filesystem::symlink_status(path, ignored));
}

/// The first free name beside the file that says that it is damaged.
std::string damagedName(const std::string& path)
{
    std::string name = path + ".damaged";
    for (int n = 2; anythingAt(name) && n < 100; ++n)
        name = path + ".damaged-" + std::to_string(n);
    return name;
}

bool rootedAt(const CRapidxmlDoc& document, std::string_view rootName)
{
    return document.root() && document.root().name() == rootName;
}

} // namespace

std::optional<std::string> wholeStart(std::string_view text)
{
    const std::vector<WholePlace> places = wholePlaces(text);
    if (places.empty())
        return std::nullopt;
    return closed(text, places.back());
}

SavedRead loadSavedDocument(CRapidxmlDoc& document, const std::string& path, std::string_view rootName,
                            ForeignRoot foreign)
{
    const bool loaded = document.Load(path) && document.root();
    if (loaded && rootedAt(document, rootName))
        return SavedRead::Whole;
    // Read as it stands, but kept and told of, since the next save writes it anew and drops what is not its own.
    const bool readAsItStands = loaded && foreign == ForeignRoot::Read;
    if (!readAsItStands)
        document = {};
    // A folder or anything else in the file's place would keep it from ever being saved: it is moved aside too.
    if (!anythingAt(path))
        return SavedRead::Missing;

    const std::string text = readFile(path).value_or(std::string());
    const std::string kept = damagedName(path);
    std::error_code failure;
    std::filesystem::rename(path, kept, failure);
    if (failure)
        debugLog("can not keep the damaged file %s as %s: %s", path, kept, failure.message());

    // The last whole place that parses; a damage within a tag's text may make the later ones fail.
    const std::vector<WholePlace> places = readAsItStands ? std::vector<WholePlace>() : wholePlaces(text);
    const std::size_t step = std::max<std::size_t>(1, places.size() / kMostAttempts);
    for (std::size_t left = places.size(); left > 0; left = left > step ? left - step : 0)
        if (document.parse(closed(text, places[left - 1])) && rootedAt(document, rootName))
            break;
    // Unless it is read as it stands, a document of some other kind holds nothing of this one.
    if (!readAsItStands && !rootedAt(document, rootName))
        document = {};
    debugLog("kept the damaged file %s as %s; %s of it was read", path, kept, document.root() ? "some" : "nothing");

    // The player is told the names within the game's own folder.
    const std::string folder = storagePath();
    const auto shown = [&folder](const std::string& name) {
        return name.starts_with(folder) ? name.substr(folder.size()) : name;
    };
    reportDamagedSave(
        shown(path), {.keptAs = failure ? std::string() : shown(kept), .partRead = static_cast<bool>(document.root())});
    return SavedRead::Salvaged;
}

} // namespace wuxia
