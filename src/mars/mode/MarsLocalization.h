#pragma once

#include "engine/scene/Component.h"
#include "engine/text/Localization.h"

#include <map>

namespace pelmora {

/// The texts of the Mars menu: the string table's where it has them, else the built-in ones.
class MarsLocalization : public Component {
public:
    std::string table{Localization::mainTable};
    Event<> Changed; ///< After each load.

    /// Loads the texts now, and again whenever the language changes.
    void Initialize();
    std::string Text(std::string_view ko, std::string_view en) const;

private:
    void Load();

    std::map<std::string_view, std::string> translations; ///< By the built-in English text.
    std::string loadedLocale;
};

} // namespace pelmora
