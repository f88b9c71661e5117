/*
 * Declares the interface through which the game opens a URL.
 */
#pragma once

#include "engine/services/Service.h"

#include <string_view>

namespace pelmora {

class Browser : public Service<Browser> {
public:
    virtual void Open(std::string_view url) = 0;
};

} // namespace pelmora
