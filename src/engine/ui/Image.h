#pragma once

#include "engine/render/Material.h"
#include "engine/ui/Graphic.h"

namespace pelmora {

/// What an image shows: an icon, a texture, or with neither a plain box.
struct Sprite {
    std::string icon; ///< A name of the icon font, such as "cyclone"; it keeps its shape.
    TexturePtr texture;

    /// Logs an error for a name that the font lacks.
    static Sprite Icon(std::string name);
    bool operator==(const Sprite&) const = default;
};

class Image : public Cloneable<Image, Graphic> {
public:
    Sprite sprite;
    float cornerRadius = 0; ///< In canvas units; half the shorter side at most.
    float borderWidth = 0;
    Color borderColor;
    MaterialPtr material; ///< Draws the rectangle with a shader of its own instead.
};

} // namespace pelmora
