/*
 * Declares what is shared and the interface a provider implements to share it, reached through
 * `Service`'s `Get`.
 */
#pragma once

#include "engine/services/Service.h"

#include <string>

namespace pelmora {

struct ShareContent {
    std::string subject;
    std::string text;
    std::string link; ///< May be empty.
};

class ShareSheet : public Service<ShareSheet> {
public:
    virtual void Share(const ShareContent& content) = 0;
};

} // namespace pelmora
