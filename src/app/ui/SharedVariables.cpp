/*
 * Copies the source's arguments to the living readers and refreshes them, every frame while
 * active.
 */
#include "app/ui/SharedVariables.h"

namespace pelmora {

void SharedVariables::Share() {
    if (!source) return;
    for (const Ref<LocalizedText>& reader : readers) {
        if (!reader) continue;
        reader->arguments = source->arguments;
        reader->Refresh();
    }
}

} // namespace pelmora
