#pragma once

#include "app/Game.h"
#include "app/MainScene.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiRect.h"
#include "support/WorldTest.h"

namespace pelmora {

/// The real game with the real baked assets, started as a returning player sees it, in its main scene, or as a new one
/// whom the tutorial greets.
class MainSceneTest : public WorldTest {
protected:
    explicit MainSceneTest(bool returning = true) {
        Log::verbose = false;
        Preferences::SetInt("TutorialDone_v1", returning ? 1 : 0);
        StartGame(world());
        for (int frame = 0; frame < 600 && world().SceneName() != "MainScene"; ++frame) RunFrames();
        RunFrames(2);
    }

    static Node& Canvas() { return *Ref(World::FindNode("Canvas")); }
    /// Presses the button as a tap would, wherever it lies.
    static void Click(std::string_view path) { Canvas().At(path).Get<Button>()->onClick(); }
    static Rect ScreenRectOf(std::string_view path) { return Canvas().At(path).Get<UiRect>()->ScreenRect(); }
};

} // namespace pelmora
