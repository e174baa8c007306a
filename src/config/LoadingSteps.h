#pragma once

#include <span>

namespace wuxia {

class ConfigTables;

/// Loads one table, unless it is loaded already.
using LoadingStep = void (*)(const ConfigTables& tables);

/// What the first loading screen does, a few steps a frame, so that no later screen stalls on a file.
std::span<const LoadingStep> tableLoadingSteps();

/// Loads every table, also those that otherwise wait for their first use.
void loadAllTables(const ConfigTables& tables);

} // namespace wuxia
