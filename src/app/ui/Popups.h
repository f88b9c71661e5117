#pragma once

#include "app/MainScene.h"
#include "app/ui/Widgets.h"

// Children of the canvas that start hidden, and grow with their text.
namespace pelmora::widgets {

struct ConfirmPopup {
    Node& node;
    Label& title; ///< "Location".
    Label& headline; ///< "LocationText", for code to fill.
    Label& description; ///< "Description", for code to fill.
    Button& yes;
    Button& no;
};

/// The question before a launch. It stands low and clear of the menu, so that the target stays in view.
ConfirmPopup AddConfirmPopup(Node& parent, std::string name, std::string titleKey, int cost);

/// A titled column in the middle of the screen, which dims everything else and keeps presses from it.
Node& AddDialog(Node& parent, std::string name, std::string titleKey, float width = 720);

/// "NoBtn" and "YesBtn" along the bottom of a dialog. With a cost above 0, Yes shows it.
struct Answers {
    Button& yes;
    Button& no;
};

Answers AddAnswers(Node& dialog, std::string yesKey, int cost = 0);

/// A hidden pill low on the screen that takes no presses, with the children "Icon" and "Text". Returns the latter.
Label& AddToast(Node& parent, std::string name, std::string icon);

/// A line of guidance under the top bar that takes no presses. It starts hidden; `row` counts lines down.
Label& AddHint(Node& parent, std::string name, Color color = theme::text, int row = 0);

/// Lays a hint on a plate of its own that shows with it, clear of the menu, of its button and of the Moon, for a hint
/// that lies over the planets, the Sun's bright disc or the air's bright limb.
void KeepReadable(Label& hint);

} // namespace pelmora::widgets
