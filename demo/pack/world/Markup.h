#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

/// Writers of XML. Each returns the text of one element, so that calls nest like the document.
namespace wuxia::demo::markup {

using Pairs = std::vector<std::pair<std::string, std::string>>;

/// Also protects the line breaks and blanks that a reader would condense.
inline std::string escape(std::string_view text)
{
    std::string escaped;
    for (size_t at = 0; at < text.size(); ++at) {
        const bool fragile = text[at] == ' ' && (at == 0 || at + 1 == text.size() || text[at - 1] == ' ');
        if (fragile || std::string_view("&<>\"\n").find(text[at]) != std::string_view::npos)
            escaped += "&#" + std::to_string(text[at]) + ';';
        else
            escaped += text[at];
    }
    return escaped;
}

/// One row of a table, from pairs of column and text.
template <typename Cells>
std::string item(const Cells& cells)
{
    std::string element = "  <Item";
    for (const auto& [column, text] : cells)
        element += ' ' + column + "=\"" + escape(text) + '"';
    return element + "/>\n";
}

inline std::string table(const std::string& items)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Root>\n" + items + "</Root>\n";
}

inline std::string string(std::string_view text)
{
    return "<string>" + escape(text) + "</string>";
}

inline std::string array(const std::vector<std::string>& elements)
{
    std::string text = "<array>\n";
    for (const std::string& element : elements)
        text += element + '\n';
    return text + "</array>";
}

inline std::string dict(const Pairs& elements)
{
    std::string text = "<dict>\n";
    for (const auto& [key, element] : elements)
        text += "<key>" + escape(key) + "</key>" + element + '\n';
    return text + "</dict>";
}

inline std::string plist(const Pairs& elements)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n" + dict(elements) + "\n</plist>\n";
}

} // namespace wuxia::demo::markup
