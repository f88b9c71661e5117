#pragma once

#include "engine/render/Mesh.h"
#include "engine/render/Patches.h"
#include "engine/render/gl/GlObject.h"

namespace pelmora::gl {

/// A mesh in the graphics memory: a buffer for each stream.
class MeshUpload : public GpuSlot::Upload {
public:
    /// Uploads what has changed, and binds the vertex array. Gives the mesh's patches as they now lie.
    static std::span<const PatchCone> Bind(const Mesh& mesh);
    /// Sets what the attributes of empty streams read as, once for a context.
    static void SetFallbacks();

private:
    struct Buffer {
        BufferName name = BufferName::Generate(glGenBuffers);
        std::size_t capacity = 0; ///< In elements, as is `filled`.
        std::size_t filled = 0;
    };

    template <class Element>
    void Update(const Mesh& mesh, Mesh::Stream stream, const std::vector<Element>& elements);

    VertexArrayName vertexArray = VertexArrayName::Generate(glGenVertexArrays);
    std::array<Buffer, Mesh::StreamCount> buffers;
    std::vector<PatchCone> cones;
    bool measured = false; ///< Whether `cones` holds the patches as they lie now.
};

} // namespace pelmora::gl
