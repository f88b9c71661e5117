#pragma once

#include "engine/audio/AudioSource.h"

namespace pelmora {

/// The one place that plays sound. It outlives scene loads, so a reset keeps the music running.
class AudioManager : public Component {
public:
    static inline Ref<AudioManager> Instance;

    Ref<AudioSource> bgmSource; ///< Both sources are made when missing.
    AudioClipPtr titleBgm;
    AudioClipPtr simBgm;
    float bgmVolume = 0.8f;
    Ref<AudioSource> sfxSource;
    float sfxVolume = 1;
    AudioClipPtr meteorImpactClip;
    AudioClipPtr deepImpactClip;
    AudioClipPtr earthquakeClip;
    AudioClipPtr nukeWarClip;
    AudioClipPtr uiClickClip;
    AudioClipPtr sliderMoveClip;
    AudioClipPtr tsunamiClip;

    float BgmVolume() const { return bgmVolume; }
    float SfxVolume() const { return sfxVolume; }
    void SetBgmVolume(float volume);
    void SetSfxVolume(float volume);

    void PlayTitleBgm() { PlayBgmInternal(titleBgm); }
    void PlaySimBgm() { PlayBgmInternal(simBgm); }
    void StopBgm();

    /// Once, over whatever else is playing, at the effect volume times `volumeMul`.
    void PlaySfx(const AudioClipPtr& clip, float volumeMul = 1);
    void PlayMeteorImpactSfx() { PlaySfx(meteorImpactClip); }
    void PlayDeepImpactSfx() { PlaySfx(deepImpactClip); }
    void PlayEarthquakeSfx() { PlaySfx(earthquakeClip); }
    void PlayTsunamiSfx() { PlaySfx(tsunamiClip); }
    void PlayNukeWarSfx() { PlaySfx(nukeWarClip); }
    void PlayUiClick() { PlaySfx(uiClickClip, 0.8f); }
    void PlaySliderMove() { PlaySfx(sliderMoveClip); }

private:
    void Awake() override;
    /// Looping. A clip that is already playing goes on undisturbed.
    void PlayBgmInternal(const AudioClipPtr& clip);
};

/// `PlaySound(&AudioManager::PlayUiClick)`; silent in a scene without a manager.
inline void PlaySound(void (AudioManager::*sound)()) {
    if (AudioManager* audio = AudioManager::Instance) (audio->*sound)();
}

} // namespace pelmora
