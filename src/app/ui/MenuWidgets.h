#pragma once

#include "app/MainScene.h"
#include "app/ui/Widgets.h"
#include "shell/panel/Parameter.h"

// The rows of the side menu. The cyclone and Mars menus clone them and find their parts by name.
namespace pelmora::widgets {

enum class MenuTab { Outline, Climate, Disaster, Space };

Node& MenuPage(const MainScene& scene, MenuTab tab);

/// Gives a page's newest child that height and moves it up before those with a higher number in their names.
void SortIn(Node& entry, float height);

struct EntryText {
    std::string name; ///< Of the node, such as "1.Meteorite".
    std::string icon;
    std::string key;
    std::string unit; ///< Shown as it stands.
};

struct MenuRow {
    Button& button;
    Label& value;
    Label& unit;
};

/// With the children Image, Text, NumberFrame/Text and KgText. Entries sort themselves by the number in their name, so
/// the areas of the scene may add theirs in any order.
MenuRow AddMenuRow(Node& page, const EntryText& text);
/// Draws the row's figure in amber with a coin where another row has its unit, so that it reads as coins.
void ShowAsCoins(const MenuRow& row);
/// Draws the row's figure as a plain figure beside a wallet, with `captionKey` where another row has its unit, so that
/// a balance shown among the prices of the buttons below it is not taken for one of them.
void ShowAsBalance(const MenuRow& row, std::string captionKey);

/// x0.1, x0.5, x2 and x10.
struct MultiplierRow {
    Node& node;
    std::array<Button*, 4> buttons;
};

MultiplierRow AddMultiplierRow(Node& page, std::string name);

/// A slider between a minus and a plus, over a note on the left and a figure on the right.
struct SliderRow {
    Node& node;
    Slider& slider;
    Button& minus;
    Button& plus;
    Label& note; ///< "EarthText".
    Label& figure; ///< "EarthMultiText".
};

SliderRow AddSliderRow(Node& page, std::string name, std::string noteKey);

/// A row with its multipliers and its slider, whose nodes are named after it.
struct ValueEntry {
    MenuRow row;
    Node& multipliers;
    SliderRow settings;
};

/// Hands its six buttons to `buttons`. `joint` stands before "Btn" and "Slider" in the names.
ValueEntry AddValueEntry(Node& page, const EntryText& text, std::string noteKey, ButtonRow& buttons,
                         const std::string& joint = "");
/// Such as "0.1 … 500", with `prefix` before both ends.
std::string RangeText(ValueRange range, std::string_view prefix = "");

/// The button that starts a disaster.
Button& AddAttackButton(Node& page, std::string name, std::string key, int cost);

/// A row of that name whose buttons share its width, such as "6.MoonAttackBtn".
Node& AddButtonRow(Node& page, std::string name);

/// Lets the row open and close the nodes below it, one entry at a time. Any of the three may be null.
void AddFolding(Button& row, Node* multipliers, Node* settings, Node* attack);

} // namespace pelmora::widgets
