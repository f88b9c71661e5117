#pragma once

#include "GameRun.h"

namespace pelmora {

/// Plays a script to its end. Throws "FILE:LINE: reason" for a step that fails, and for an error in the game's log that
/// no step expected.
void PlayScript(const std::filesystem::path& file, const RunOptions& options);

} // namespace pelmora
