#pragma once

#include "app/MainScene.h"

namespace pelmora {

class UIDefaultsBinder;

/// The parameter panel, with its entries in the side menu and the extreme-range pass.
void BuildParameterPanel(MainScene& scene);

void BuildParameterTabs(MainScene& scene, UIDefaultsBinder& panel);
/// The five entries whose value the panel holds. Each disaster's own area connects its launcher to `panel.disasters`.
void BuildDisasterTab(MainScene& scene, UIDefaultsBinder& panel);

} // namespace pelmora
