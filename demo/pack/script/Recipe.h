#pragma once

#include "demo/pack/script/Words.h"

#include <map>
#include <span>

namespace wuxia::demo {

using Arguments = std::map<std::string, std::string, std::less<>>;

/// One step of a recipe: a painter or a voice with all its arguments, or (without a name) a group of layers.
struct Layer {
    std::string name;
    Arguments arguments;
    std::vector<Layer> layers;

    /// The argument as written; empty when there is none.
    const std::string& operator[](std::string_view key) const;
    /// A text that differs whenever the layer's result could.
    std::string fingerprint() const;
};

/// Knows the built-in and the defined recipes, and turns the words of a source line into layers.
class Cookbook {
public:
    /// The signature lists the parameters in their positional order, with defaults: "fill=white radius=0".
    void addBuiltIn(std::string_view name, std::string_view signature);
    /// Takes "name signature... : layers...". False when the name is taken or the colon is missing.
    bool define(std::span<const std::string> words);
    /// Lets "@name" stand for these words.
    void addLook(const std::string& name, Words words) { m_looks.emplace(name, std::move(words)); }
    /// Lets `picture NAME` paint the same as this recipe.
    void addPicture(const std::string& name, Words recipe) { m_pictures.emplace(name, std::move(recipe)); }

    /// The group of the layers between the "|" signs. `variables` replace "$name". Mistakes go to `problems`.
    Layer parse(std::span<const std::string> words, Words& problems, const Arguments& variables = {}) const;

private:
    struct Entry {
        Words parameters;
        Arguments defaults;
        /// Empty for a built-in recipe.
        Words body;
    };

    static Entry entryOf(std::span<const std::string> signature);
    Words spliceLooks(const Words& words, Words& problems) const;
    Layer parseGroup(std::span<const std::string> words, const Arguments& variables, int depth, Words& problems) const;
    Layer parseLayer(const Words& words, int depth, Words& problems) const;

    std::map<std::string, Entry, std::less<>> m_recipes;
    std::map<std::string, Words> m_looks;
    std::map<std::string, Words> m_pictures;
};

} // namespace wuxia::demo
