#pragma once

#include "engine/scene/Node.h"

namespace pelmora {

/// The window that holds the latest disaster's report, one page at a time. It sits on a node that is always active.
class ReportWindow : public Component {
public:
    static inline Ref<ReportWindow> Instance;

    Ref<Node> viewport; ///< Its children are the pages, and nothing else.
    Ref<Node> redDot; ///< The badge that tells of a report not yet read.

    /// Switches `page` on and every other page off. The window itself stays open or closed.
    void ShowOnly(Node& page) const;
    void RaiseBadge() const { SetActive(redDot, true); }
    void HideBadge() const { SetActive(redDot, false); }

    /// How every report ends: its page alone, and the badge. Does without a window, and without a page.
    static void Publish(Node* page);

private:
    void Awake() override;
};

} // namespace pelmora
