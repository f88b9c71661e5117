#pragma once

#include "engine/text/Format.h"
#include "engine/ui/Graphic.h"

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

/// Text in UTF-8, with <color=#RRGGBB> and <b> tags. It takes no presses unless asked to.
class Label : public Cloneable<Label, Graphic> {
public:
    Label() { takesPresses = false; }

    const std::string& Text() const { return text; }
    /// Costs nothing when the text is the same.
    void SetText(std::string_view value);
    const TextStyle& Style() const { return style; }
    void SetStyle(const TextStyle& value);
    /// Whether the text, as laid out now, reaches beyond its rectangle.
    bool Overflows();

private:
    std::string text;
    TextStyle style;
};

/// For the many labels that a scene may leave unset.
inline void SetText(Label* label, std::string_view text) {
    if (label) label->SetText(text);
}

/// While it is enabled, keeps its node's label on an entry of the string table, also when the language changes.
class LocalizedText : public Cloneable<LocalizedText> {
public:
    std::string key;
    FormatArguments arguments;

    /// Call it after changing the key or the arguments.
    void Refresh();

private:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace pelmora
