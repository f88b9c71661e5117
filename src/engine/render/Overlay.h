#pragma once

#include "engine/math/Geometry.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace pelmora {

/// Flat triangles over the finished picture, in screen pixels and sRGB: what the canvases hand to the renderer.
struct Overlay {
    struct Batch {
        std::size_t firstIndex = 0;
        std::size_t indexCount = 0;
        Rect clip;
        const Material* material = nullptr;
    };

    Mesh mesh;
    std::vector<Batch> batches;
};

} // namespace pelmora
