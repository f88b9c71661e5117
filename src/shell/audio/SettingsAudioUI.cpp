/*
 * Starts each slider at the manager's current volume and then forwards its changes to the matching
 * setter; without a manager both are left alone.
 */
#include "shell/audio/SettingsAudioUI.h"

#include "engine/ui/Slider.h"
#include "shell/audio/AudioManager.h"

namespace pelmora {

void SettingsAudioUI::Start() {
    AudioManager* audio = AudioManager::Instance;
    if (!audio) return;
    const auto tie = [audio](Slider* slider, float volume, void (AudioManager::*set)(float)) {
        if (!slider) return;
        slider->SetRange(0, 1);
        slider->SetValue(volume);
        // Added last, so filling in the range and the value cannot call the setter.
        slider->onValueChanged.Add(audio, set);
    };
    tie(bgmSlider, audio->BgmVolume(), &AudioManager::SetBgmVolume);
    tie(sfxSlider, audio->SfxVolume(), &AudioManager::SetSfxVolume);
}

} // namespace pelmora
