/*
 * Stores recipes by name and expands the words of a source line into a tree of layers. parseGroup
 * splits the words at "|" and fills in variables; parseLayer binds the arguments of one layer and,
 * for a defined recipe or a stored picture, goes back to parseGroup with its words. Names are
 * looked up during parse, not when a recipe is added, so definitions may refer to later ones, but
 * all must be in place before the first parse.
 */
#include "demo/pack/script/Recipe.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

namespace wuxia::demo {

namespace {

// Depth 0 is the source line itself, and each body entered adds one. Depth 17 is refused, which
// ends recipes that run in circles.
constexpr int kDeepestNesting = 16;

/// What any layer accepts beside its own parameters.
constexpr std::array<std::string_view, 19> kModifiers = {
    "at",   "size",   "inset", "rotate", "scale", "flip", "mirror", "around", "tile", "alpha",
    "glow", "shadow", "blur",  "grey",   "tint",  "mode", "during", "phase",  "if"};

// Digits end a name: "$size2" is the variable size followed by a 2.
bool isNameLetter(char letter)
{
    return (letter >= 'a' && letter <= 'z') || (letter >= 'A' && letter <= 'Z');
}

/// The length of the key in "key=value"; 0 for any other word.
size_t keyLength(const std::string& word)
{
    // "radius=4" gives 6, while "=4" and "k2=4" give 0, since the key must be letters up to the
    // sign.
    const auto end = std::ranges::find_if_not(word, isNameLetter);
    return end != word.end() && *end == '=' ? end - word.begin() : 0;
}

std::string substitute(std::string word, const Arguments& variables)
{
    // The search goes on behind the first character of the value just put in, so a value that is
    // itself "$fill" cannot be replaced again and again.
    for (size_t at = word.find('$'); at != std::string::npos; at = word.find('$', at + 1)) {
        // The length counts the "$" too: "$fill" gives 5. An unknown name stays in the word as it
        // was written.
        const size_t length = std::find_if_not(word.begin() + at + 1, word.end(), isNameLetter) - word.begin() - at;
        if (const auto found = variables.find(word.substr(at + 1, length - 1)); found != variables.end())
            word.replace(at, length, found->second);
    }
    return word;
}

} // namespace

const std::string& Layer::operator[](std::string_view key) const
{
    // Static, because the caller gets a reference that must outlive the call.
    static const std::string kNone;
    const auto found = arguments.find(key);
    return found == arguments.end() ? kNone : found->second;
}

std::string Layer::fingerprint() const
{
    std::string text = name + '(';
    // The map sorts the arguments, so their order in the source makes no difference; the layers
    // keep theirs, as the order of painting matters. The brackets tell a nested layer from its
    // neighbour.
    for (const auto& [key, value] : arguments)
        text += key + '=' + value + '\t';
    for (const Layer& layer : layers)
        text += layer.fingerprint();
    return text + ')';
}

Cookbook::Entry Cookbook::entryOf(std::span<const std::string> signature)
{
    Entry entry;
    for (const std::string& word : signature) {
        const size_t length = keyLength(word);
        // For "fill=white radius" the parameters are fill and radius, with the defaults white and
        // empty.
        entry.parameters.push_back(length ? word.substr(0, length) : word);
        entry.defaults[entry.parameters.back()] = length ? word.substr(length + 1) : "";
    }
    return entry;
}

void Cookbook::addBuiltIn(std::string_view name, std::string_view signature)
{
    m_recipes.emplace(name, entryOf(splitWords(signature)));
}

bool Cookbook::define(std::span<const std::string> words)
{
    // The colon must be a word of its own. The second test catches a missing colon, where the
    // distance is 0, as well as one with nothing after it, where it is 1.
    const auto colon = std::ranges::find(words, ":");
    if (colon == words.begin() || words.end() - colon < 2)
        return false;
    Entry entry = entryOf({words.begin() + 1, colon});
    entry.body.assign(colon + 1, words.end());
    const auto [known, added] = m_recipes.emplace(words.front(), entry);
    // Repeating a definition word for word is accepted. Otherwise the first one stays, and a
    // built-in recipe cannot be replaced, since its body is empty and this one's is not.
    return added || (known->second.body == entry.body && known->second.defaults == entry.defaults);
}

Layer Cookbook::parse(std::span<const std::string> words, Words& problems, const Arguments& variables) const
{
    return parseGroup(words, variables, 0, problems);
}

Words Cookbook::spliceLooks(const Words& words, Words& problems) const
{
    // The words of a look are put in place as they are; an "@name" among them is not looked up in
    // turn.
    Words spliced;
    for (const std::string& word : words) {
        if (word.size() < 2 || word.front() != '@')
            spliced.push_back(word);
        else if (const auto look = m_looks.find(word.substr(1)); look != m_looks.end())
            spliced.insert(spliced.end(), look->second.begin(), look->second.end());
        else
            problems.push_back("there is no look " + word);
    }
    return spliced;
}

Layer Cookbook::parseGroup(std::span<const std::string> words, const Arguments& variables, int depth,
                           Words& problems) const
{
    Layer group;
    if (depth > kDeepestNesting) {
        problems.push_back("a recipe uses itself");
        return group;
    }
    std::vector<Words> layers(1);
    for (const std::string& word : words) {
        if (word == "|")
            layers.emplace_back();
        else
            layers.back().push_back(substitute(word, variables));
    }
    // The condition is tested after the variables are filled in, so "if=$trim" drops the layer
    // when trim is empty or 0. A dropped layer is not parsed and reports no problems, and an "if"
    // inside a look comes too late to count.
    for (const Words& layer : layers)
        if (!layer.empty() && std::ranges::count(layer, "if=") + std::ranges::count(layer, "if=0") == 0)
            group.layers.push_back(parseLayer(spliceLooks(layer, problems), depth, problems));
    return group;
}

Layer Cookbook::parseLayer(const Words& words, int depth, Words& problems) const
{
    // Stands in for a recipe called picture when none was defined. Its address is compared below
    // to tell the two apart, so `recipe` must stay a reference.
    static const Entry kPicture{.parameters = {"name"}, .defaults = {{"name", ""}}};
    const std::string name = words.empty() ? "" : words.front();
    const auto found = m_recipes.find(name);
    if (found == m_recipes.end() && name != "picture") {
        problems.push_back(fmt::format("there is no recipe \"{}\"", name));
        return {};
    }
    const Entry& recipe = found == m_recipes.end() ? kPicture : found->second;

    Arguments values = recipe.defaults;
    Arguments modifiers;
    // Words without a key fill the parameters in order: with the signature "fill=white radius=0",
    // the words "red radius=3" give fill red and radius 3. A parameter goes before a modifier of
    // the same name, as `values` is asked first.
    size_t position = 0;
    for (const std::string& word : std::span(words).subspan(1)) {
        const std::string key = word.substr(0, keyLength(word));
        if (key.empty() && position < recipe.parameters.size())
            values[recipe.parameters[position++]] = word;
        else if (values.contains(key))
            values[key] = word.substr(key.size() + 1);
        else if (std::ranges::count(kModifiers, key))
            modifiers[key] = word.substr(key.size() + 1);
        else
            problems.push_back(fmt::format("{} takes {}, not \"{}\"", name, fmt::join(recipe.parameters, " "), word));
    }

    Layer layer{.name = name, .arguments = values};
    if (&recipe == &kPicture) {
        // A stored picture sees no variables of the caller.
        if (const auto picture = m_pictures.find(values["name"]); picture != m_pictures.end())
            layer = parseGroup(picture->second, {}, depth + 1, problems);
        else
            problems.push_back(fmt::format("there is no picture \"{}\"", values["name"]));
    } else if (!recipe.body.empty()) {
        // The arguments become the body's variables, and the caller's own variables are not
        // visible there.
        layer = parseGroup(recipe.body, values, depth + 1, problems);
    }
    // An empty modifier counts as absent, so a recipe can write "glow=$glow" and have no glow by
    // default.
    std::erase_if(modifiers, [](const auto& modifier) { return modifier.second.empty() || modifier.first == "if"; });
    // The modifiers go on a group around the result, so they act on a recipe of several layers as
    // a whole.
    return modifiers.empty() ? layer : Layer{.arguments = modifiers, .layers = {layer}};
}

} // namespace wuxia::demo
