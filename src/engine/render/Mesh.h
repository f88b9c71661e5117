#pragma once

#include "engine/math/Color.h"
#include "engine/math/Geometry.h"
#include "engine/render/GpuSlot.h"

#include <array>
#include <vector>

namespace pelmora {

/// Triangles with clockwise front faces, as plain data. Write the arrays in place and then say what changed.
/// An array is empty or has one element for each vertex.
class Mesh {
public:
    /// The vertex streams come first, and their numbers are the shaders' attribute locations.
    enum Stream { Positions, Normals, Tangents, Uvs, Colors, Extras, Indices, StreamCount };
    struct Range {
        std::size_t first = 0, end = 0;
    };

    std::vector<Vector3> positions;
    std::vector<Vector3> normals;
    std::vector<Vector4> tangents;
    std::vector<Vector2> uvs;
    std::vector<Color> colors; ///< White to a shader while empty.
    std::vector<Vector4> extras; ///< Whatever the shader wants, such as crater weights; zero while empty.
    std::vector<std::uint32_t> indices;
    /// Where in `indices` each patch of neighbouring triangles begins, in rising order. A draw that culls back faces
    /// leaves out the patches that face wholly away from the eye, which the rasteriser would otherwise set up one
    /// triangle at a time. Empty for a mesh drawn whole.
    std::vector<std::uint32_t> patches;
    Bounds bounds;

    /// Not needed before the first draw. An array that grew uploads only the marked part while it has room to spare.
    void MarkChanged(Stream stream, std::size_t first = 0,
                     std::size_t count = std::numeric_limits<std::uint32_t>::max());
    /// These mark what they change.
    void Clear(); ///< Keeps the memory, for a mesh that is built anew in every frame.
    void RecalculateNormals();
    void RecalculateTangents();
    void RecalculateBounds();

    // The renderer's side.
    mutable std::array<Range, StreamCount> changed;
    mutable GpuSlot gpu;
};

using MeshPtr = std::shared_ptr<Mesh>;

} // namespace pelmora
