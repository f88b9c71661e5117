#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Slider.h"
#include "mars/mode/MarsLocalization.h"

namespace pelmora {

/// The building blocks of the Mars menu. They are clones of the Earth's, so that both menus have one look, with the
/// Earth's behaviour and texts taken out. A `key` is one of `MarsCaptions`; an empty one leaves a label to code.
class MarsMenuKit : public Component {
public:
    using Action = std::function<void()>;
    enum class Sound : bool { None, Click };

    /// Throws when the Earth's menu lacks a template.
    void Initialize(Node& canvasRoot);
    MarsLocalization& Texts() const { return *localization; }
    std::string L(std::string_view key) const;
    void Caption(Label& label, std::string_view key);
    void RefreshCaptions() const;

    /// The clone is switched off.
    Node& Clone(const Node& source, Node& parent, std::string name) const;
    /// A hidden page beside the Earth's.
    Node& Content(std::string name) const;
    Label& Text(Node& parent, std::string_view key, float height, float size = 26);
    /// Named after its English caption. Its figure is "NumberFrame/Text".
    Button& Row(Node& parent, std::string_view key, std::string_view unit, bool clickable);
    /// A slider between a minus and a plus, which move it by `step`.
    Slider& SliderRow(Node& parent, std::string sliderName, const std::function<float(const Slider&)>& step);
    Button& ExecuteButton(Node& parent, Action action);
    Button& ActionButton(Node& parent, std::string_view key, Action action, Sound sound = Sound::Click);
    /// Captions a cloned button, and writes the cost where it shows one.
    void Recaption(Node& button, std::string_view key);
    void OnClick(Button& button, Action action, Sound sound = Sound::Click);

    static void Layout(Node& object, float margin, float spacing, float bottom = 80);
    static Node& Group(Node& parent, std::string name, const StackSettings& settings);
    static SizeWish& Size(Node& object, float height, float width = 0);
    static void AutoSize(Label& label, float least, float most);

private:
    struct LocalizedCaption {
        Ref<Label> label;
        std::string key;
    };

    void OnDestroy() override;
    Node& Place(std::string_view path, Node& parent, std::string name, float height, float width = 0) const;
    void BorrowIcon(Node& row) const;

    Ref<MarsLocalization> localization;
    Ref<Node> viewport; ///< Of the menu; the templates are in its pages.
    Ref<Node> staging; ///< Inactive, so that nothing of a clone runs before it has been stripped.
    std::vector<LocalizedCaption> captions;
};

} // namespace pelmora
