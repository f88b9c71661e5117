#pragma once

#include "engine/storage/Device.h"

namespace pelmora {

/// The real machine. It needs a `Window`.
Device DescribeMachine(const std::filesystem::path& dataFolder);

/// The same at every run: the one kept in the data folder if there is one, else one made from the system's own in
/// `machineIdFile`, else a new one, which is then kept. Throws rather than give one that would not last.
std::string StableIdentifier(const std::filesystem::path& dataFolder,
                             const std::filesystem::path& machineIdFile = "/etc/machine-id");

/// Call it first. A software renderer frees and asks for the same large blocks in every frame, and handing them back
/// to the system in between doubles the frame's time.
void KeepFreedMemory();

} // namespace pelmora
