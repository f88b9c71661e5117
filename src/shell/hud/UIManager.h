#pragma once

#include "engine/scene/Component.h"

#include <string>

namespace pelmora {

class Label;

/// The heads-up display, on a child of the canvas root. Its start also installs the menus that are made at run time.
class UIManager : public Component {
public:
    static inline Ref<UIManager> Instance;

    Ref<Label> coinText;
    Ref<Label> populationText;
    bool abbreviateNumbers = true;
    std::string integerFormat = "N0";
    /// Raised at the start with the canvas root: for the top bar's drop-down, the cyclone and Mars, in that order.
    Event<Node&> OnInstall;

    void SetPopulation(std::int64_t value);

private:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;
    void ShowNumber(Label* label, std::int64_t number) const;

    std::int64_t population = 0;
};

/// 1234 as "1.23K", and so on up to "T". Below a thousand, the number in `integerFormat`.
std::string Abbreviate(std::int64_t number, std::string_view integerFormat = "N0");

} // namespace pelmora
