#pragma once

#include "engine/render/Material.h"

namespace pelmora {

/// Work on render targets. It runs in order at the end of the frame, drawn or not, with the values as they were at the
/// call. Without a renderer it is dropped.
struct Gpu {
    static void Clear(const TexturePtr& target, Color color);
    static void Copy(const TexturePtr& source, const TexturePtr& target);
    /// Covers `target` with the material's shader, which gets `source` as "_MainTex".
    static void Blit(const TexturePtr& source, const TexturePtr& target, const Material& material);
    /// Runs assets/shaders/NAME.comp. A texture among the values reaches a sampler or an image uniform.
    static void Dispatch(std::string_view shader, const ShaderValues& values, int groupsX, int groupsY);
    /// Runs what is waiting and reads a target back. Slow; empty without a renderer.
    static std::vector<Color> Read(const TexturePtr& target);

    /// Whether assets/shaders has that shader.
    static bool Supports(std::string_view shader);
};

} // namespace pelmora
