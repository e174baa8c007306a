#pragma once

#include "demo/pack/output/Store.h"
#include "demo/pack/script/Sources.h"

namespace wuxia::demo {

/// A cookbook of all painters and voices.
Cookbook builtInRecipes();

/// The jobs that make what the sources ask for; they refer to `sources`. `toolHash` stands for the generator's code.
std::vector<Job> jobsFor(const Sources& sources, std::uint64_t toolHash);

/// A PNG of the pictures whose origin or name contains `filter`, with some frames of each animation.
std::string contactSheet(const Sources& sources, std::string_view filter);

} // namespace wuxia::demo
