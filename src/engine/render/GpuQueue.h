#pragma once

#include "engine/render/Material.h"

#include <deque>
#include <functional>
#include <mutex>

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
    /// Materials to be made ready before they are first seen. They may be made on a worker thread.
    void AddNewMaterial(std::weak_ptr<const Material> material) {
        const std::scoped_lock lock(newMaterialsLock);
        newMaterials.push_back(std::move(material));
    }
    /// Null when there is none left.
    std::shared_ptr<const Material> TakeNewMaterial() {
        const std::scoped_lock lock(newMaterialsLock);
        while (!newMaterials.empty()) {
            std::shared_ptr<const Material> material = newMaterials.front().lock();
            newMaterials.pop_front();
            if (material) return material;
        }
        return nullptr;
    }

    std::function<std::vector<Color>(const Texture&)> read;

private:
    std::mutex newMaterialsLock;
    std::deque<std::weak_ptr<const Material>> newMaterials;
};

} // namespace pelmora
