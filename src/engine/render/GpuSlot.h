#pragma once

#include <memory>

namespace pelmora {

/// Where the renderer keeps its upload of a mesh or texture. A copy starts empty, and the upload goes with its owner.
struct GpuSlot {
    struct Upload {
        virtual ~Upload() = default;
    };

    GpuSlot() = default;
    GpuSlot(const GpuSlot&) {}
    GpuSlot& operator=(const GpuSlot&) {
        upload.reset();
        return *this;
    }

    std::unique_ptr<Upload> upload;
};

} // namespace pelmora
