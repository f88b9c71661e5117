#include "app/scene/ServicesScene.h"

#include "shell/audio/AudioManager.h"
#include "wallet/store/DataController.h"

namespace pelmora {
namespace {

void BuildAudio() {
    auto& audio = World::Create("Audio").Add<AudioManager>();
    audio.titleBgm = AudioClip::Load("title_music");
    audio.simBgm = AudioClip::Load("sim_music");
    audio.meteorImpactClip = AudioClip::Load("meteor_impact");
    audio.deepImpactClip = AudioClip::Load("deep_impact");
    audio.earthquakeClip = AudioClip::Load("earthquake");
    audio.nukeWarClip = AudioClip::Load("nuke_war");
    audio.uiClickClip = AudioClip::Load("ui_click");
    audio.sliderMoveClip = AudioClip::Load("slider_move");
    audio.tsunamiClip = AudioClip::Load("tsunami");
}

/// Asks the manager that survived, since after a reset this scene's own copy is gone.
class MusicAtStart : public Component {
    void Start() override { PlaySound(&AudioManager::PlaySimBgm); }
};

} // namespace

void BuildServices(MainScene& /*scene*/) {
    World::Create("Wallet").Add<DataController>();
    BuildAudio();
    World::Create("Music").Add<MusicAtStart>();
}

} // namespace pelmora
