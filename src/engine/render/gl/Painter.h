#pragma once

#include "engine/render/Drawable.h"
#include "engine/render/GpuQueue.h"
#include "engine/render/Overlay.h"
#include "engine/render/gl/ShaderLibrary.h"

namespace pelmora::gl {

/// Turns meshes, materials and jobs into OpenGL calls. Draws go to the bound target.
class Painter {
public:
    Painter();

    ShaderValues builtins; ///< The `u_` uniforms.

    void Draw(const DrawList::Item& item);
    void Draw(const Overlay& overlay);
    /// Goes through the motions of a draw that covers no pixel, since drivers finish a shader only when they see the
    /// state that it is used with.
    void Rehearse(const Material& material);

    /// Binds `target` and covers it.
    void Blit(const Texture& target, const Material& material);
    void Run(const GpuQueue::Clear& job);
    void Run(const GpuQueue::Blit& job) { Blit(*job.target, job.material); }
    void Run(const GpuQueue::Dispatch& job);

private:
    bool Use(const Material& material, const ShaderValues* values = nullptr);

    ShaderLibrary shaders;
    MeshPtr quad;
};

} // namespace pelmora::gl
