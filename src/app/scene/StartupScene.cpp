/*
 * Starts analytics, the consent step that leads on to the main scene, and the title music, then
 * draws the game's name and tagline over a full-screen picture.
 */
#include "app/scene/StartupScene.h"

#include "app/scene/ServicesScene.h"
#include "app/ui/Widgets.h"
#include "engine/scene/World.h"
#include "shell/audio/AudioManager.h"
#include "shell/startup/ConsentThenLoadMain.h"
#include "wallet/rewards/AnalyticsInitializer.h"

namespace pelmora {

void BuildStartupScene() {
    using namespace widgets;
    World::Create("Analytics").Add<AnalyticsInitializer>();
    World::Create("Consent").Add<ConsentThenLoadMain>();
    // Loads the simulation's sounds too, since this first manager lives on and the main scene's
    // copy removes itself.
    BuildAudio(&AudioManager::PlayTitleBgm);

    Node& canvas = AddCanvas("TitleCard");
    AddBox(canvas, "Dawn", Placement::Fill(), Color::white, 0).material =
        Material::Transparent("title_card", Blend::Alpha);
    AddLabel(canvas, "Name", Placement::At(anchor::center, {0, 190}, {1360, 150}), theme::Line(112, Align::Center),
             theme::text, "EARTH <b>PELMORA</b>");
    AddCaption(canvas, "Tagline", Placement::At(anchor::center, {0, 84}, {1200, 56}), theme::Line(36, Align::Center),
               "TITLE_TAGLINE", theme::muted);
}

} // namespace pelmora
