#pragma once

#include "engine/render/Lighting.h"
#include "engine/render/gl/Painter.h"

namespace pelmora::gl {

/// The targets of one screen size: the scene's light, and the steps that develop it into the picture.
class Film {
public:
    Film(int width, int height);

    /// Binds and clears the target for the scene.
    void Expose();
    /// Adds the bloom, smooths edges and maps the tones. Leaves the picture bound.
    void Develop(Painter& painter, const PostProcessing& settings);
    const Texture& Picture() const { return *picture; }

private:
    TexturePtr light;
    RenderbufferName depth = RenderbufferName::Generate(glGenRenderbuffers);
    std::vector<TexturePtr> bloom; ///< Each half the size of the one before.
    TexturePtr picture;
};

} // namespace pelmora::gl
