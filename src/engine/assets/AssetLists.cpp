/*
 * Reads property lists and turns their geometry strings into points, sizes and rectangles, all
 * through numbersIn().
 */
#include "engine/assets/AssetLists.h"

#include "base/Check.h"
#include "base/DamagedFiles.h"
#include "base/Files.h"
#include "base/Strings.h"

#include <array>

namespace wuxia {
namespace {

std::array<float, 4> numbersIn(std::string_view text)
{
    std::array<float, 4> numbers{};
    for (float& number : numbers) {
        // Both skips are cut to the text's length, as a search that finds nothing gives npos.
        // "{{1,2},{3,4}}" loses its braces and commas on the way and gives 1, 2, 3 and 4.
        text.remove_prefix(std::min(text.find_first_not_of("{}, "), text.size()));
        number = utilString::ToFloat(text);
        text.remove_prefix(std::min(text.find(','), text.size()));
    }
    return numbers;
}

} // namespace

std::optional<PlistValue> readAssetList(std::string_view file)
{
    std::optional<PlistValue> list = utilFile::createDictionaryWithContentsOfFile(file);
    // A file that exists but cannot be read is reported as damaged; a missing one just fails the
    // check.
    if (!check(list, "cannot read the property list %s", file) && fileExists(file))
        reportDamagedFile(file);
    return list;
}

Point asPoint(const PlistValue& value)
{
    return asRect(value).origin();
}

Size asSize(const PlistValue& value)
{
    const Point point = asPoint(value);
    return {point.x, point.y};
}

Rect asRect(const PlistValue& value)
{
    const auto [x, y, width, height] = numbersIn(value.asString());
    return {x, y, width, height};
}

std::string besideFile(std::string_view file, std::string_view name)
{
    // Without a slash, npos + 1 is 0 and the name stands alone.
    return std::string(file.substr(0, file.rfind('/') + 1)).append(name);
}

} // namespace wuxia
