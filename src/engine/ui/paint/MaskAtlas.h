#pragma once

#include "engine/math/Geometry.h"
#include "engine/render/Texture.h"
#include "engine/text/Typeface.h"

#include <map>
#include <unordered_map>

namespace pelmora {

/// Glyphs and the corners of boxes in one texture, each made at the size in pixels at which it is drawn.
class MaskAtlas {
public:
    /// Larger masks are stretched from one of this size.
    static constexpr float largestMask = 320;

    /// Has a clear texel on every side.
    struct Mask {
        Rect texels;
        Vector2 corner; ///< Its bottom left, from the shape's origin.
    };

    MaskAtlas() { Reset(firstSize); }

    const TexturePtr& Picture() const { return texture; }
    /// `shift` moves it to the right by a part of a pixel.
    const Mask& Glyph(Typeface& face, std::uint32_t glyph, float pixelSize, float shift);
    /// The bottom-left corner of a box, or of its border alone when that has a width. The mask's last row and column
    /// hold what the straight edges and the middle repeat.
    const Mask& Corner(float radius, float border);

    /// A mask has found no room, and is empty.
    bool IsFull() const { return full; }
    void Clear() { Reset(texture->Width()); }
    /// Clears it too. False when it is as large as it gets.
    bool Grow();

private:
    static constexpr int firstSize = 1024;
    static constexpr int largestSize = 4096;

    struct Key {
        const Typeface* face; ///< Null for a corner.
        std::uint32_t glyph;
        float size, variant;

        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& key) const;
    };
    struct Shelf {
        int x = 0, y = 0; ///< Where its next mask goes.
    };

    void Reset(int size);
    const Mask& Store(const Key& key, const Coverage& coverage);

    TexturePtr texture;
    std::unordered_map<Key, Mask, KeyHash> masks;
    std::map<int, Shelf> shelves; ///< The one being filled, for each height.
    int shelvesEnd = 0;
    bool full = false;
};

} // namespace pelmora
