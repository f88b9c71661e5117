#pragma once

#include "engine/scene/Component.h"

namespace pelmora {

class Slider;

/// Ties the two volume sliders to the audio manager.
class SettingsAudioUI : public Component {
public:
    Ref<Slider> bgmSlider;
    Ref<Slider> sfxSlider;

private:
    void Start() override;
};

} // namespace pelmora
