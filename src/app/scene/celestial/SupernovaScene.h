#pragma once

#include "app/MainScene.h"

namespace pelmora {

/// The supernova: its entry in the Space tab, its nebula in the sky and its report page.
void BuildSupernova(MainScene& scene);

} // namespace pelmora
