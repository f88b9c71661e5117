#pragma once

#include "engine/render/Texture.h"
#include "engine/render/gl/GlObject.h"

namespace pelmora::gl {

/// A texture in the graphics memory.
class TextureUpload : public GpuSlot::Upload {
public:
    explicit TextureUpload(const Texture& texture);

    /// Binds it to the active unit, with its newest pixels.
    static void BindForSampling(const Texture& texture);
    /// Makes it what draws go to, all over.
    static void BindAsTarget(const Texture& texture);
    static void BindAsImage(const Texture& texture, GLuint unit);
    static std::vector<Color> Read(const Texture& texture);

private:
    static TextureUpload& Of(const Texture& texture);
    void SendPixels(const Texture& texture);
    void BindFramebuffer();

    TextureName name = TextureName::Generate(glGenTextures);
    FramebufferName framebuffer;
    std::uint32_t version = 0;
    bool hasMipmaps;
    bool mipmapsStale = true;
};

} // namespace pelmora::gl
