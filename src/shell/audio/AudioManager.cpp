/*
 * Plays one looping music clip and overlapping one-shot effects through two sources; each volume
 * is clamped to 0..1 and kept in a field, so `Awake` can hand it to sources that were only just
 * made.
 */
#include "shell/audio/AudioManager.h"

#include "engine/scene/Singleton.h"

namespace pelmora {

void AudioManager::Awake() {
    if (!ClaimInstance(Instance, *this)) return;
    node().KeepAcrossScenes();
    if (!bgmSource) {
        bgmSource = node().CreateChild("BGM_Source").Add<AudioSource>();
        bgmSource->loop = true;
    }
    if (!sfxSource) sfxSource = node().CreateChild("SFX_Source").Add<AudioSource>();
    SetBgmVolume(bgmVolume);
    SetSfxVolume(sfxVolume);
}

void AudioManager::SetBgmVolume(float volume) {
    bgmVolume = Clamp01(volume);
    if (bgmSource) bgmSource->SetVolume(bgmVolume);
}

void AudioManager::SetSfxVolume(float volume) {
    sfxVolume = Clamp01(volume);
    if (sfxSource) sfxSource->SetVolume(sfxVolume);
}

void AudioManager::PlayBgmInternal(const AudioClipPtr& clip) {
    if (!bgmSource || !clip || (bgmSource->clip == clip && bgmSource->IsPlaying())) return;
    bgmSource->loop = true;
    bgmSource->clip = clip;
    bgmSource->Play();
}

void AudioManager::StopBgm() {
    if (bgmSource) bgmSource->Stop();
}

void AudioManager::PlaySfx(const AudioClipPtr& clip, float volumeMul) {
    // At an effect volume of 0.5, the click's multiplier of 0.8 is passed on as 0.8 and heard at
    // 0.4; a multiplier above 1 counts as 1.
    const float scale = Clamp01(volumeMul);
    // The source already carries the effect volume.
    if (sfxSource && clip && sfxVolume * scale > 0) sfxSource->PlayOneShot(clip, scale);
}

} // namespace pelmora
