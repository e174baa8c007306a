#pragma once

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <functional>
#include <optional>
#include <ranges>
#include <string>
#include <string_view>
#include <vector>

/// Makes a struct savable. Follows the struct and names all its members, in order, so a forgotten one does not compile.
#define WUXIA_SAVED(Type, ...)                                                                                         \
    [[maybe_unused]] inline void keep(::wuxia::demo::Archive archive, Type& record)                                    \
    {                                                                                                                  \
        auto& [__VA_ARGS__] = record;                                                                                  \
        archive.members(#__VA_ARGS__, __VA_ARGS__);                                                                    \
    }

namespace wuxia::demo {

/// A place in a JSON document that is being saved or loaded. Whatever a loaded document lacks keeps its default, so
/// old files stay good when a struct grows.
class Archive {
public:
    static std::string save(const std::function<void(Archive)>& fill);
    /// False when the text is no JSON.
    static bool load(std::string_view text, const std::function<void(Archive)>& read);

    bool loading() const { return m_loading; }

    void value(bool& flag);
    void value(std::int64_t& number);
    void value(double& number);
    void value(std::string& text);
    /// All that stands here, as JSON text.
    void raw(std::string& json);

    /// Saving makes an array of that size here; loading returns the size that it has.
    std::size_t array(std::size_t size);
    Archive element(std::size_t index);

    std::vector<std::string> keys() const;
    /// Nothing when a loaded document has no such member.
    std::optional<Archive> member(std::string_view key);

    /// `names` is a list with commas, as the preprocessor spells it.
    void members(std::string_view names, auto&... values)
    {
        const auto one = [&](auto& value) {
            if (const auto place = member(takeName(names)))
                keep(*place, value);
        };
        (one(values), ...);
    }

private:
    Archive(nlohmann::json& node, bool loading) : m_node(&node), m_loading(loading) {}
    static std::string_view takeName(std::string_view& names);

    nlohmann::json* m_node;
    bool m_loading;
};

/// keep() saves or loads a value: numbers, enums, strings, arrays, vectors, sets, maps by int, and WUXIA_SAVED structs.
inline void keep(Archive archive, std::string& text)
{
    archive.value(text);
}

template <class Number>
requires std::is_arithmetic_v<Number> || std::is_enum_v<Number>
void keep(Archive archive, Number& number)
{
    using Wide = std::conditional_t<std::is_same_v<Number, bool>, bool,
                                    std::conditional_t<std::is_floating_point_v<Number>, double, std::int64_t>>;
    auto wide = static_cast<Wide>(number);
    archive.value(wide);
    number = static_cast<Number>(wide);
}

template <std::ranges::range List>
void keep(Archive archive, List& list)
{
    if constexpr (requires { typename List::mapped_type; }) {
        if (archive.loading()) {
            list.clear();
            for (const std::string& key : archive.keys())
                keep(*archive.member(key), list[static_cast<typename List::key_type>(std::atoll(key.c_str()))]);
        } else {
            for (auto& [key, value] : list)
                keep(*archive.member(std::to_string(static_cast<std::int64_t>(key))), value);
        }
    } else if constexpr (requires { typename List::key_type; }) {
        std::vector<typename List::key_type> elements(list.begin(), list.end());
        keep(archive, elements);
        if (archive.loading())
            list = List(elements.begin(), elements.end());
    } else {
        const std::size_t size = archive.array(list.size());
        if constexpr (requires { list.resize(size); })
            list.resize(size);
        for (std::size_t i = 0; i < std::min(size, list.size()); ++i)
            keep(archive.element(i), list[i]);
    }
}

} // namespace wuxia::demo
