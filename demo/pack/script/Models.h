#pragma once

#include "demo/pack/script/Sources.h"

#include <functional>

namespace wuxia::demo {

/// All that a fighter needs: its row in the model table, its seven animations and its head picture.
struct Model {
    Arguments row;
    Reel reel;
    Picture head;
};

/// `parse` turns the text of a recipe into layers.
Model describeModel(const std::string& id, Arguments look, const std::string& origin,
                    const std::function<Layer(const std::string&)>& parse);

} // namespace wuxia::demo
