#pragma once

#include "engine/ui/Dropdown.h"
#include "shell/quality/PlanetQualityChanger.h"

namespace pelmora {

/// Shows the graphics quality in a dropdown, and sets it.
class QualityDropdownUI : public Component {
public:
    Ref<Dropdown> dropdown; ///< The one on this node while unset.
    Ref<PlanetQualityChanger> qualityChanger;
    std::vector<std::string> optionLabels{"Low", "Medium", "High", "Ultra"};
    int defaultQualityIndex = 1; ///< Shown without a changer.

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void SyncDisplayedQuality(int index);
    void OnDropdownChanged(int index);
    int NearestOption(int index) const;
};

} // namespace pelmora
