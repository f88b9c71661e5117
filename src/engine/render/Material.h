#pragma once

#include "engine/render/ShaderValues.h"

namespace pelmora {

enum class Blend { Opaque, Alpha, Premultiplied, Additive };
enum class Cull { Back, Front, None };

/// Draws go by rising queue; within one, opaque ones near to far and the others far to near.
struct RenderQueue {
    static constexpr int opaque = 2000;
    static constexpr int sky = 2500;
    static constexpr int clouds = 2800;
    static constexpr int atmosphere = 2900;
    static constexpr int effects = 3000;
};

class Material;
using MaterialPtr = std::shared_ptr<Material>;

/// A shader with its values and drawing state.
class Material : public ShaderValues {
public:
    /// assets/shaders/NAME.frag, with NAME.vert or the vertex shader that it names.
    std::string shader;
    std::string name;
    Blend blend = Blend::Opaque; ///< Only opaque draws write depth.
    Cull cull = Cull::Back;
    bool depthTest = true;
    int queue = RenderQueue::opaque;

    static MaterialPtr Opaque(std::string shader);
    /// Two-sided, in the effects queue.
    static MaterialPtr Transparent(std::string shader, Blend blend);
    MaterialPtr Copy() const { return std::make_shared<Material>(*this); }

    /// A keyword is a `#define` that picks a variant of the shader, so what it switches off costs nothing.
    void SetKeyword(std::string_view keyword, bool on);
    bool HasKeyword(std::string_view keyword) const;
    /// Those that are on, sorted.
    const std::vector<std::string>& Keywords() const { return keywords; }

private:
    std::vector<std::string> keywords;
};

} // namespace pelmora
