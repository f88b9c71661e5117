/*
 * Sets up the local services on one node, then registers the scenes and loads number 0, which is
 * StartupScene because it is added first.
 */
#include "app/Game.h"

#include "app/MainScene.h"
#include "app/scene/StartupScene.h"
#include "engine/services/ClipboardShareSheet.h"
#include "engine/services/LocalAdProvider.h"
#include "engine/services/LocalBrowser.h"
#include "engine/services/LocalConsent.h"
#include "engine/services/LogAnalytics.h"

namespace pelmora {
namespace {

/// With these, nothing leaves the machine.
void AddProviders() {
    Node& providers = World::Create("Providers");
    // The main scene looks up the consent, the share sheet and the browser here, so the node must
    // survive the change of scene.
    providers.KeepAcrossScenes();
    providers.Add<LocalConsent>();
    providers.Add<LocalAdProvider>();
    providers.Add<LogAnalytics>();
    providers.Add<ClipboardShareSheet>();
    providers.Add<LocalBrowser>();
}

} // namespace

void StartGame(World& world) {
    AddProviders();
    world.AddScene("StartupScene", BuildStartupScene);
    world.AddScene("MainScene", BuildMainScene);
    World::LoadScene(0);
}

} // namespace pelmora
