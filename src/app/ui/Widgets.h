#pragma once

#include "app/ui/Theme.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"

// The small pieces of the interface. Each makes a child of `parent`; a `key` is an entry of the string table.
// MenuWidgets.h, Popups.h and ReportWidgets.h put them together.
namespace pelmora::widgets {

/// Across the parent at its top, or at its bottom.
Placement TopStrip(float height, float fromTop = 0, float left = 0, float right = 0);
Placement BottomStrip(float height, float fromBottom = 0, float left = 0, float right = 0);
/// Gives a child of a stack that height.
void FixHeight(Node& node, float height);
/// Sets the node's children in a column, and makes the node as tall as they are.
void StackChildren(Node& node, Padding padding, float spacing);
/// A row of that height in a column; its children share the width equally once `ShareWidth` has been called on them.
Node& AddRow(Node& parent, std::string name, float height, float spacing = 8);
void ShareWidth(Node& node);

/// A new root that covers the screen.
Node& AddCanvas(std::string name);
/// Draws the node above everything of a lower `order`, wherever it stands among its siblings.
void Lift(Node& node, int order);

/// A rounded box that takes no presses.
Image& AddBox(Node& parent, std::string name, const Placement& placement, Color color, float corner = theme::corner);
/// An outlined surface that keeps presses from the scene behind it.
Node& AddPanel(Node& parent, std::string name, const Placement& placement, Color color = theme::panel);
Image& AddIcon(Node& parent, std::string name, const Placement& placement, std::string icon,
               Color color = theme::accent);
/// A label that code fills.
Label& AddLabel(Node& parent, std::string name, const Placement& placement, TextStyle style, Color color = theme::text,
                std::string_view text = "");
/// A label that follows the language, with the values for its text's variables.
Label& AddCaption(Node& parent, std::string name, const Placement& placement, TextStyle style, std::string key,
                  Color color = theme::text, FormatArguments arguments = {});

enum class Tone { Plain, Primary, Danger, Bare };

/// A button with nothing on it yet.
Button& AddButton(Node& parent, std::string name, const Placement& placement, Tone tone = Tone::Plain);
/// With the child "Text".
Button& AddTextButton(Node& parent, std::string name, const Placement& placement, std::string key,
                      Tone tone = Tone::Plain);
/// With the child "Icon".
Button& AddIconButton(Node& parent, std::string name, const Placement& placement, std::string icon,
                      Tone tone = Tone::Plain);
/// With the children "Text" and, beside a coin, "Cost".
Button& AddPaidButton(Node& parent, std::string name, const Placement& placement, std::string key, int cost);
/// "CloseBtn", in the parent's top right corner and outside its layout.
Button& AddCloseButton(Node& parent);

Slider& AddSlider(Node& parent, std::string name, const Placement& placement);
/// With the clipped child "Viewport". It has no content yet.
ScrollView& AddScrollView(Node& parent, std::string name, const Placement& placement);
/// A column that hangs from the top of a viewport.
Node& AddPage(Node& viewport, std::string name, float spacing);

/// A fan of coins about the parent's middle, the front one `size` across.
void AddCoinPile(Node& parent, int count, float size);

/// A map wrapped round a lit ball, seen from above the longitude at `u`.
Sprite PlanetThumbnail(std::string_view texture, float u, int size = 128);

/// Makes a click show or hide a node.
void ShowOnClick(Button& button, Node& node, bool show = true);

} // namespace pelmora::widgets
