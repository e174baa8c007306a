#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace wuxia {

/// A value of a property list: nothing, a text (numbers and booleans too), an array or a dictionary.
/// Asking for what is not there gives an empty value, so lookups chain: `list["metadata"]["format"].asInt()`.
class PlistValue {
public:
    using Array = std::vector<PlistValue>;
    using Dictionary = std::map<std::string, PlistValue, std::less<>>;

    PlistValue() = default;
    PlistValue(std::string text) : m_value(std::move(text)) {}
    PlistValue(const char* text) : m_value(std::string(text)) {}
    PlistValue(Array array) : m_value(std::move(array)) {}
    PlistValue(Dictionary dictionary) : m_value(std::move(dictionary)) {}

    bool operator==(const PlistValue& other) const;

    bool isNull() const { return std::holds_alternative<std::monostate>(m_value); }
    bool isString() const { return std::holds_alternative<std::string>(m_value); }
    bool isArray() const { return std::holds_alternative<Array>(m_value); }
    bool isDictionary() const { return std::holds_alternative<Dictionary>(m_value); }

    const std::string& asString() const;
    /// The fallback is for a value that is no text at all; a text without a number gives 0.
    int asInt(int fallback = 0) const;
    float asFloat(float fallback = 0) const;
    /// False for "", "0" and "false".
    bool asBool() const;
    const Array& asArray() const;
    const Dictionary& asDictionary() const;

    const PlistValue& operator[](std::string_view key) const;
    bool contains(std::string_view key) const { return asDictionary().contains(key); }

private:
    std::variant<std::monostate, std::string, Array, Dictionary> m_value;
};

/// The XML form of a value, which reads back equal to it.
std::string printPropertyList(const PlistValue& root);

namespace utilFile {

/// The first dictionary of a property list; nothing when there is none or the text is not well-formed. Any thread.
std::optional<PlistValue> createDictionaryWithContents(std::string_view text);
/// The same for a file as getFileData() reads it.
std::optional<PlistValue> createDictionaryWithContentsOfFile(std::string_view path);

} // namespace utilFile

} // namespace wuxia
