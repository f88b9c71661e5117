/*
 * Records work on render targets as jobs in the renderer's queue, which runs them later. Without a
 * queue or a target a call does nothing, and a read comes back empty.
 */
#include "engine/render/Gpu.h"

#include "engine/render/GpuQueue.h"
#include "engine/storage/Assets.h"

namespace pelmora {

void Gpu::Clear(const TexturePtr& target, Color color) {
    if (!GpuQueue::current || !target) return;
    // Black counts as unpainted whatever its alpha. The flag changes at the call, before the job
    // has run.
    target->painted = color.WithAlpha(1) != Color::black;
    GpuQueue::current->jobs.emplace_back(GpuQueue::Clear{target, color});
}

void Gpu::Copy(const TexturePtr& source, const TexturePtr& target) {
    Material copy;
    copy.shader = "copy";
    Blit(source, target, copy);
}

void Gpu::Blit(const TexturePtr& source, const TexturePtr& target, const Material& material) {
    if (!GpuQueue::current || !target) return;
    target->painted = true;
    // The job has its own copy of the material, so setting "_MainTex" leaves the caller's as it
    // was, and later changes by the caller do not reach the job.
    GpuQueue::Blit blit{target, material};
    blit.material.Set("_MainTex", source);
    GpuQueue::current->jobs.emplace_back(std::move(blit));
}

void Gpu::Dispatch(std::string_view shader, const ShaderValues& values, int groupsX, int groupsY) {
    // The name is copied, since the view may not outlive the call.
    if (GpuQueue::current && groupsX > 0 && groupsY > 0)
        GpuQueue::current->jobs.emplace_back(GpuQueue::Dispatch{std::string(shader), values, groupsX, groupsY});
}

std::vector<Color> Gpu::Read(const TexturePtr& target) {
    return GpuQueue::current && target ? GpuQueue::current->read(*target) : std::vector<Color>{};
}

bool Gpu::Supports(std::string_view shader) {
    // This looks for the source file and does not compile it.
    const std::string stem = (Assets::SourceFolder() / "shaders" / shader).string();
    return std::filesystem::exists(stem + ".frag") || std::filesystem::exists(stem + ".comp");
}

} // namespace pelmora
