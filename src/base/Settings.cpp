/*
 * Holds the settings in memory, one map for each value type, and mirrors them in an XML file of
 * items with a key, a type and a value. The constructor loads that file, getters and setters touch
 * only the maps, and flush(), which the destructor also calls, rewrites the whole file when
 * something has changed. The typed public methods all lead to the get and set templates, where the
 * type of the argument picks the map.
 */
#include "base/Settings.h"

#include "base/Check.h"
#include "base/Files.h"
#include "base/SavedDocument.h"
#include "base/Strings.h"
#include "base/Xml.h"

namespace wuxia {

namespace {

/// The `type` attribute of an item.
enum class ItemType { Bool, Int, Float, String, Int64 };

void addItems(XmlNode root, ItemType type, std::string_view pattern, const auto& values)
{
    for (const auto& [key, value] : values) {
        XmlNode item = root.AddNode("item");
        item.SetStringProperty("key", key);
        // The file stores the enumerator's position, Bool as 0 up to Int64 as 4, so reordering
        // ItemType would misread existing files.
        item.SetIntProperty("type", static_cast<int>(type));
        item.SetStringProperty("value", Strprintf(pattern, value));
    }
}

} // namespace

template <class T>
T utilUserDefault::get(std::string_view key, T fallback) const
{
    // A key stored under another type is not found here: an int asked for as a float gives the
    // fallback.
    const auto& values = std::get<Values<T>>(m_values);
    const auto found = values.find(key);
    return found == values.end() ? fallback : found->second;
}

template <class T>
void utilUserDefault::set(std::string_view key, T value)
{
    // A new key starts with a zero or empty value, so isNew is needed to count a first 0 or "" as
    // a change.
    const auto [item, isNew] = std::get<Values<T>>(m_values).try_emplace(std::string(key));
    m_dirty |= isNew || item->second != value;
    item->second = std::move(value);
}

utilUserDefault::utilUserDefault()
{
    // Before the host has named a folder the settings live in memory only.
    if (writablePath().empty())
        return;
    m_path = storagePath() + "qzUserDefault.xml";
    load();
}

utilUserDefault::~utilUserDefault()
{
    flush();
}

void utilUserDefault::load()
{
    CRapidxmlDoc document;
    // The items are read under a root of any name.
    const SavedRead read = loadSavedDocument(document, m_path, kSavedRootName, ForeignRoot::Read);
    for (const XmlNode item : document.root().children("item")) {
        const std::string key = item.GetStringProperty("key");
        const std::string value = item.GetStringProperty("value");
        // The item is still taken, under the empty key.
        check(!key.empty(), "");
        switch (const auto type = static_cast<ItemType>(item.GetIntProperty("type"))) {
        // Only the number 1 is true; "2" and "true" both read as false.
        case ItemType::Bool: set(key, utilString::ToInt(value) == 1); break;
        case ItemType::Int: set(key, utilString::ToInt(value)); break;
        case ItemType::Float: set(key, utilString::ToFloat(value)); break;
        case ItemType::String: set(key, value); break;
        case ItemType::Int64: set(key, utilString::ToInt64(value)); break;
        default: failCheck("setting %s has the unknown type %d", key, type);
        }
    }
    // A damaged file was moved aside: what was read of it takes its place at once.
    m_dirty = read == SavedRead::Salvaged;
    // The assignment above also clears the mark that set() left while reading, so a whole or
    // missing file is not written here.
    flush();
}

bool utilUserDefault::flush()
{
    if (!m_dirty)
        return true;
    const auto& [bools, ints, floats, strings, int64s] = m_values;
    CRapidxmlDoc document;
    const XmlNode root = document.AddNode(kSavedRootName);
    addItems(root, ItemType::Bool, "%d", bools);
    addItems(root, ItemType::Int, "%d", ints);
    addItems(root, ItemType::Float, "%.2f", floats);
    addItems(root, ItemType::String, "%s", strings);
    addItems(root, ItemType::Int64, "%lld", int64s);
    // Without a path, or when saving fails, the changes stay pending and the result is false.
    m_dirty = m_path.empty() || !document.Save(m_path);
    return !m_dirty;
}

bool utilUserDefault::getBoolForKey(std::string_view key, bool fallback) const
{
    return get(key, fallback);
}

int utilUserDefault::getIntegerForKey(std::string_view key, int fallback) const
{
    return get(key, fallback);
}

float utilUserDefault::getFloatForKey(std::string_view key, float fallback) const
{
    return get(key, fallback);
}

std::string utilUserDefault::getStringForKey(std::string_view key, std::string_view fallback) const
{
    // The copy makes T a std::string, which selects the map of strings.
    return get(key, std::string(fallback));
}

std::int64_t utilUserDefault::getInt64ForKey(std::string_view key, std::int64_t fallback) const
{
    return get(key, fallback);
}

void utilUserDefault::setBoolForKey(std::string_view key, bool value)
{
    set(key, value);
}

void utilUserDefault::setIntegerForKey(std::string_view key, int value)
{
    set(key, value);
}

void utilUserDefault::setFloatForKey(std::string_view key, float value)
{
    set(key, value);
}

void utilUserDefault::setStringForKey(std::string_view key, std::string_view value)
{
    set(key, std::string(value));
}

void utilUserDefault::setInt64ForKey(std::string_view key, std::int64_t value)
{
    set(key, value);
}

} // namespace wuxia
