#pragma once

#include "engine/ui/Control.h"
#include "engine/ui/Label.h"

namespace pelmora {

/// Shows its choice in `caption`. A click opens the child "List" above everything else, in the caption's style, with a
/// button for each option named after its index.
class Dropdown : public Cloneable<Dropdown, Control> {
public:
    Ref<Label> caption;
    Color listColor = Color::black;
    Color chosenColor;
    Event<int> onValueChanged;

    const std::vector<std::string>& Options() const { return options; }
    void SetOptions(std::vector<std::string> texts);
    int Value() const { return value; }
    void SetValue(int index);
    void SetValueWithoutNotify(int index);

private:
    void OnClick(const PointerEvent&) override;
    void OnEnable() override { ShowValue(); }
    void OnDisable() override { Close(); }
    void Remap(const CloneMap& map) override;
    void ShowValue();
    void Open();
    void AddOption(int index, float height);
    void Close();

    Ref<Node> list;
    std::vector<std::string> options;
    int value = 0;
};

} // namespace pelmora
