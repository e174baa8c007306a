/*
 * Walks a JSON tree in step with C++ values, one code path serving both directions. save() and
 * load() own the root and lend the callback an Archive pointing into it. element() and member()
 * step deeper into that same tree and pass the direction on, so no Archive may outlive the
 * callback.
 */
#include "demo/server/state/Archive.h"

#include <nlohmann/json.hpp>

namespace wuxia::demo {
namespace {

using Json = nlohmann::json;

std::string textOf(const Json& node)
{
    // Invalid UTF-8 becomes replacement characters; the default handler would throw.
    return node.dump(1, '\t', false, Json::error_handler_t::replace);
}

// On loading, a node of the wrong type leaves the value as it was.
void exchange(Json& node, auto& value, bool loading, bool fits)
{
    if (!loading)
        node = value;
    else if (fits)
        node.get_to(value);
}

} // namespace

std::string Archive::save(const std::function<void(Archive)>& fill)
{
    Json root;
    fill({root, false});
    return textOf(root);
}

bool Archive::load(std::string_view text, const std::function<void(Archive)>& read)
{
    Json root = Json::parse(text, nullptr, false);
    if (root.is_discarded())
        return false;
    read({root, true});
    return true;
}

void Archive::value(bool& flag)
{
    exchange(*m_node, flag, m_loading, m_node->is_boolean());
}

void Archive::value(std::int64_t& number)
{
    exchange(*m_node, number, m_loading, m_node->is_number_integer());
}

void Archive::value(double& number)
{
    exchange(*m_node, number, m_loading, m_node->is_number());
}

void Archive::value(std::string& text)
{
    exchange(*m_node, text, m_loading, m_node->is_string());
}

void Archive::raw(std::string& json)
{
    if (m_loading)
        json = textOf(*m_node);
    else
        *m_node = Json::parse(json, nullptr, false);
}

std::size_t Archive::array(std::size_t size)
{
    if (!m_loading)
        *m_node = Json::array_t(size);
    return m_node->is_array() ? m_node->size() : 0;
}

Archive Archive::element(std::size_t index)
{
    return {(*m_node)[index], m_loading};
}

std::vector<std::string> Archive::keys() const
{
    std::vector<std::string> keys;
    if (m_node->is_object())
        for (const auto& item : m_node->items())
            keys.push_back(item.key());
    return keys;
}

std::optional<Archive> Archive::member(std::string_view key)
{
    // contains() is false for anything but an object, so loading never uses [] on a missing
    // member. Saving does, which turns a null node into an object.
    if (m_loading && !m_node->contains(key))
        return std::nullopt;
    return Archive((*m_node)[std::string(key)], m_loading);
}

// Takes "salt" from "salt, iterations" and leaves ", iterations", whose separators the next call
// skips. A name must be left.
std::string_view Archive::takeName(std::string_view& names)
{
    names.remove_prefix(names.find_first_not_of(", "));
    const std::string_view name = names.substr(0, names.find_first_of(", "));
    names.remove_prefix(name.size());
    return name;
}

} // namespace wuxia::demo
