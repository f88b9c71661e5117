#pragma once

#include "engine/services/ShareSheet.h"

namespace pelmora {

/// Shares by copying to the clipboard.
class ClipboardShareSheet : public ShareSheet {
public:
    Event<bool> OnShared; ///< Whether the clipboard took the text, for the scene to say so.

    void Share(const ShareContent& content) override;
};

} // namespace pelmora
