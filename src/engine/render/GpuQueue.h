#pragma once

#include "engine/render/Material.h"

#include <deque>
#include <functional>

namespace pelmora {

/// What the game has asked of the renderer since it last ran. The renderer owns it; without one there is none.
struct GpuQueue {
    struct Clear {
        TexturePtr target;
        Color color;
    };
    struct Blit {
        TexturePtr target;
        Material material;
    };
    struct Dispatch {
        std::string shader;
        ShaderValues values;
        int groupsX, groupsY;
    };
    using Job = std::variant<Clear, Blit, Dispatch>;

    static inline GpuQueue* current = nullptr;

    GpuQueue() { current = this; }
    GpuQueue(const GpuQueue&) = delete;
    ~GpuQueue() { current = nullptr; }

    std::vector<Job> jobs;
    std::deque<std::weak_ptr<const Material>> newMaterials; ///< To be made ready before they are first seen.
    std::function<std::vector<Color>(const Texture&)> read;
};

} // namespace pelmora
