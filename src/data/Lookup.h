#pragma once

#include "config/LimitTables.h"

#include <algorithm>
#include <functional>
#include <iterator>
#include <ranges>

/// Small lookups that the managers share.
namespace wuxia {

/// The value of a map's key, or null.
auto* findValue(auto& map, const auto& key)
{
    const auto found = map.find(key);
    return found == map.end() ? nullptr : &found->second;
}

/// An element by an index that may be out of range, such as one from a message; null when it is.
auto* findElement(auto& elements, int index)
{
    return index >= 0 && index < std::ssize(elements) ? &elements[static_cast<std::size_t>(index)] : nullptr;
}

/// The first element whose field has that value, or null.
auto* findElementBy(auto& elements, auto field, const auto& value)
{
    const auto found = std::ranges::find(elements, value, field);
    return found == std::ranges::end(elements) ? nullptr : &*found;
}

/// The first value of a map that matches, or null.
auto* findValueIf(auto& map, const auto& matches)
{
    const auto found = std::ranges::find_if(map, [&](const auto& entry) { return std::invoke(matches, entry.second); });
    return found == map.end() ? nullptr : &found->second;
}

bool anyValue(const auto& map, const auto& matches)
{
    return findValueIf(map, matches) != nullptr;
}

int countValues(const auto& map, const auto& matches)
{
    return static_cast<int>(std::ranges::count_if(map | std::views::values, matches));
}

/// The keys whose values match, in order.
std::vector<int> keysWhere(const auto& map, const auto& matches)
{
    std::vector<int> keys;
    for (const auto& [key, value] : map)
        if (std::invoke(matches, value))
            keys.push_back(key);
    return keys;
}

/// Pointers to the values that match, in the order of their keys.
auto valuesWhere(auto& map, const auto& matches)
{
    std::vector<decltype(&map.begin()->second)> values;
    for (auto& [key, value] : map)
        if (std::invoke(matches, value))
            values.push_back(&value);
    return values;
}

template <class Key, class Value>
std::vector<Value> valuesOf(const std::map<Key, Value>& map)
{
    const auto values = map | std::views::values;
    return {values.begin(), values.end()};
}

bool holds(const auto& elements, const auto& wanted)
{
    return std::ranges::find(elements, wanted) != std::ranges::end(elements);
}

inline const AttributeLimitConfigData& gameLimits()
{
    return AttributeLimitConfig::instance()->GetAttributeLimitConfigData();
}

inline const NewOpenLevelConfigData& featureLevels()
{
    return NewOpenLevelConfig::instance()->GetNewOpenLevelConfigData();
}

} // namespace wuxia
