#pragma once

namespace pelmora {

enum class Align { Start, Center, End }; ///< From the left, or from the top.
enum class Font { Regular, Bold };

struct TextStyle {
    float size = 30; ///< In canvas units.
    float minSize = 0; ///< Above 0, the text shrinks as far as this to fit its rectangle.
    Font font = Font::Regular;
    Align horizontal = Align::Start;
    Align vertical = Align::Center;
    bool wrap = true;
    float lineSpacing = 1.2f; ///< Times the size.

    bool operator==(const TextStyle&) const = default;
};

} // namespace pelmora
