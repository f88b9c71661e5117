#pragma once

#include "engine/scene/World.h"

namespace pelmora {

/// The nodes that the areas of the main scene hang their own on. Each is set by the area that makes it.
struct MainScene {
    static constexpr float earthRadius = 1000; ///< In world units of 6.371 km.
    static constexpr float moonRadius = 1737.4f / 6.371f; ///< In world units.

    Ref<Node> simulation; ///< Mars switches its children off, so whatever simulates the Earth goes on one of them.
    Ref<Node> earth; ///< Of scale 1; carries the spin.
    Ref<Node> surface; ///< Of scale `earthRadius`.
    Ref<Node> camera;
    Ref<Node> canvas;
};

void BuildMainScene();

/// The `T` that an earlier area has made.
template <class T>
T& Built() {
    return *Ref<T>(World::Find<T>(Inactive::Include));
}

} // namespace pelmora
