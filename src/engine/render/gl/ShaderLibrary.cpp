/*
 * Finds or builds the program for a shader and its keywords, caching both the source and the
 * variants. The maps do not move their entries, so a returned pointer outlives later calls.
 */
#include "engine/render/gl/ShaderLibrary.h"

#include "engine/scene/Log.h"
#include "engine/storage/Assets.h"

namespace pelmora::gl {

const Program* ShaderLibrary::Find(const std::string& shader, std::span<const std::string> keywords) {
    try {
        // The empty entry goes in before the work that may throw, so a failure is remembered and
        // later calls return null without trying again.
        const auto [entry, isNew] = shaders.try_emplace(shader);
        auto& [source, variants] = entry->second;
        if (isNew) source.emplace(Assets::SourceFolder() / "shaders", shader);
        if (!source) return nullptr;

        std::vector<std::string> defined;
        // Both lists must be sorted. Keywords that the shader does not know drop out, so they
        // cause no extra variants.
        std::ranges::set_intersection(keywords, source->keywords, std::back_inserter(defined));
        const auto [variant, isNewVariant] = variants.try_emplace(defined);
        if (isNewVariant) variant->second.emplace(*source, defined);
        return variant->second ? &*variant->second : nullptr;
    } catch (const std::runtime_error& failure) {
        Log::Error("[Render] The shader \"{}\" cannot be used: {}", shader, failure.what());
        return nullptr;
    }
}

} // namespace pelmora::gl
