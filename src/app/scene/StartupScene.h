#pragma once

namespace pelmora {

/// The title card, which stays on screen while consent is settled and the main scene is built.
void BuildStartupScene();

} // namespace pelmora
