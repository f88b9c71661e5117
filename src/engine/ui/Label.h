#pragma once

#include "engine/text/Format.h"
#include "engine/text/TextBlock.h"
#include "engine/ui/Graphic.h"

namespace pelmora {

/// Text in UTF-8, with <color=#RRGGBB> and <b> tags. It takes no presses unless asked to.
class Label : public Cloneable<Label, Graphic> {
public:
    Label() { takesPresses = false; }

    /// Drawn under the glyphs, a little below and to the right, so that text stays legible over a pale picture.
    Color shadow = Color::clear;

    const std::string& Text() const { return text; }
    /// Costs nothing when the text is the same.
    void SetText(std::string_view value);
    const TextStyle& Style() const { return style; }
    void SetStyle(const TextStyle& value);
    /// Whether the text, as laid out now, reaches beyond its rectangle.
    bool Overflows();

    const ShapedText& Shaped();
    /// Its lines within its present rectangle.
    const TextBlock& Block();
    Extent WishedWidth();
    Extent WishedHeight(float width);

private:
    void OnAttached() override { Changed(); }
    void Changed();

    std::string text;
    TextStyle style;
    std::optional<ShapedText> shaped;
    std::optional<TextBlock> block;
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
    void LateUpdate() override;
    void OnDisable() override;

    /// What shows a label often gives it its values just after, in the same update: a text still short of one waits
    /// for the late update, and is an error only if it is short of it then.
    bool waitsForValues = false;
};

} // namespace pelmora
