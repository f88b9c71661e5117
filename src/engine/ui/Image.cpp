#include "engine/ui/Image.h"

#include "engine/text/Icons.h"

namespace pelmora {

Sprite Sprite::Icon(std::string name) {
    if (!name.empty()) IconGlyph(name); // Tells of a wrong name now, and not when some rare panel first opens.
    return {std::move(name)};
}

} // namespace pelmora
