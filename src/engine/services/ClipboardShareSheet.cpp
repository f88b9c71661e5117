/*
 * Joins the parts of the content line by line, puts them on the SDL clipboard, and tells through
 * OnShared whether that worked.
 */
#include "engine/services/ClipboardShareSheet.h"

#include "engine/scene/Log.h"

#include <SDL_clipboard.h>
#include <SDL_error.h>

namespace pelmora {

void ClipboardShareSheet::Share(const ShareContent& content) {
    std::string text = content.subject + '\n' + content.text;
    if (!content.link.empty()) text += '\n' + content.link;
    // SDL returns 0 on success.
    const bool copied = SDL_SetClipboardText(text.c_str()) == 0;
    if (copied)
        LOG_INFO("[Share] Copied to the clipboard: {}", text);
    else
        Log::Warning("[Share] The clipboard refused the text: {}", SDL_GetError());
    OnShared(copied);
}

} // namespace pelmora
