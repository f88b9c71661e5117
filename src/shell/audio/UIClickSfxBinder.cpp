/*
 * Hooks the manager's click sound to the buttons found below the node.
 */
#include "shell/audio/UIClickSfxBinder.h"

#include "engine/ui/Button.h"
#include "shell/audio/AudioManager.h"

namespace pelmora {

void UIClickSfxBinder::Start() {
    AudioManager* audio = AudioManager::Instance;
    if (!audio) return;
    for (Button* button : node().GetAllInChildren<Button>(includeInactive ? Inactive::Include : Inactive::Skip)) {
        // Removed first, so that a button already bound does not click twice.
        button->onClick.Remove(audio);
        button->onClick.Add(audio, &AudioManager::PlayUiClick);
    }
}

} // namespace pelmora
