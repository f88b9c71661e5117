#pragma once

#include "engine/ui/Label.h"

// What a player can see and reach of the interface.
namespace pelmora {

/// The node at a path below a root canvas, shown or not. Fails, saying what there is instead, when there is none.
Node& NodeAt(std::string_view path);
std::string PathOf(const Node& node);

/// Why it cannot be seen; nothing when it can, be it only by scrolling to it.
std::optional<std::string> WhyHidden(const Node& node);
/// Why a touch at that screen point would not go to it; nothing when it would.
std::optional<std::string> WhyOutOfReach(const Node& node, Vector2 point);
void ScrollIntoView(const Node& node);
Vector2 CenterOf(const Node& node);

/// The label at that path, or else the first below it. Fails unless it is visible.
Label& VisibleLabelAt(std::string_view path);
/// Those with a text, in the order of the tree.
std::vector<Label*> VisibleLabels();
std::vector<Node*> RootCanvases();

} // namespace pelmora
