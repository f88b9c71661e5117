/*
 * Keeps the dropdown and the changer's level in step while this component is enabled: a pick goes
 * out through `SetQuality`, and `QualityChanged` brings the level back to the display.
 */
#include "shell/quality/QualityDropdownUI.h"

namespace pelmora {

void QualityDropdownUI::Awake() {
    if (!dropdown) dropdown = node().Get<Dropdown>();
    if (dropdown) dropdown->SetOptions(optionLabels);
}

void QualityDropdownUI::OnEnable() {
    if (qualityChanger) qualityChanger->QualityChanged.Add(this, &QualityDropdownUI::SyncDisplayedQuality);
    SyncDisplayedQuality(qualityChanger ? qualityChanger->currentQuality : defaultQualityIndex);
    if (dropdown) dropdown->onValueChanged.Add(this, &QualityDropdownUI::OnDropdownChanged);
}

void QualityDropdownUI::OnDisable() {
    if (qualityChanger) qualityChanger->QualityChanged.Remove(this);
    if (dropdown) dropdown->onValueChanged.Remove(this);
}

void QualityDropdownUI::SyncDisplayedQuality(int index) {
    // Without a notification, or showing a level would come back through `OnDropdownChanged` and
    // set it again.
    if (dropdown) dropdown->SetValueWithoutNotify(NearestOption(index));
}

void QualityDropdownUI::OnDropdownChanged(int index) {
    if (qualityChanger) qualityChanger->SetQuality(NearestOption(index));
}

int QualityDropdownUI::NearestOption(int index) const {
    // With four labels, 7 becomes 3 and -1 becomes 0. The inner `max` keeps the upper bound at 0
    // when there are no labels.
    return Clamp(index, 0, std::max(static_cast<int>(optionLabels.size()) - 1, 0));
}

} // namespace pelmora
