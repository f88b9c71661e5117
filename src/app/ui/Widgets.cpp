/*
 * Turns short calls into nodes with their components, from which the menus, popups and reports are
 * put together. The functions build on one another: AddBox makes a plain image that lets presses
 * through, and panels, buttons, sliders and scroll views start from it and turn presses on. Inside
 * a stack, sizes come from FixHeight and ShareWidth, elsewhere from the Placement. Some children,
 * such as "Text" and "Viewport", are looked up by name, so renaming them breaks their users.
 */
#include "app/ui/Widgets.h"

#include "engine/math/Geometry.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"

namespace pelmora::widgets {
namespace {

Color FillOf(Tone tone) {
    // Indexed by Tone, so the order must follow the enum. The last fill is fully transparent.
    constexpr std::array fills{theme::key, theme::accent, theme::danger, theme::key.WithAlpha(0)};
    return fills.at(static_cast<std::size_t>(tone));
}

Color InkOf(Tone tone) {
    return tone == Tone::Primary ? theme::ink : theme::text;
}

} // namespace

// Spans the parent's width less both margins. As the pivot is in the middle, uneven margins shift
// the strip by half their difference: 10 left and 30 right in a parent 200 wide give a width of
// 160 centred at 90, so from 10 to 170.
Placement TopStrip(float height, float fromTop, float left, float right) {
    return {{0, 1}, {1, 1}, {0.5f, 1}, {(left - right) / 2, -fromTop}, {-left - right, height}};
}

Placement BottomStrip(float height, float fromBottom, float left, float right) {
    return {{0, 0}, {1, 0}, {0.5f, 0}, {(left - right) / 2, fromBottom}, {-left - right, height}};
}

void FixHeight(Node& node, float height) {
    // GetOrAdd keeps a width that ShareWidth has set on the same element, and a second call
    // replaces the height.
    SizeWish& wish = node.GetOrAdd<LayoutElement>().Edit();
    wish.min.y = wish.preferred.y = height;
}

void StackChildren(Node& node, Padding padding, float spacing) {
    node.Add<StackLayout>().Edit() = {.padding = padding, .spacing = spacing};
    node.Add<ContentFitter>();
}

Node& AddRow(Node& parent, std::string name, float height, float spacing) {
    Node& row = AddRect(parent, std::move(name), TopStrip(height));
    row.Add<StackLayout>().Edit() = {.axis = StackSettings::Axis::Horizontal, .spacing = spacing, .expandHeight = true};
    FixHeight(row, height);
    return row;
}

// With no minimum or preferred width, the length of a button's text has no say: four buttons in a
// row 536 wide with gaps of 8 get (536 - 24) / 4 = 128 each.
void ShareWidth(Node& node) {
    SizeWish& wish = node.GetOrAdd<LayoutElement>().Edit();
    wish.min.x = wish.preferred.x = 0;
    wish.flexible.x = 1;
}

Node& AddCanvas(std::string name) {
    Node& root = World::Create(std::move(name));
    RectOf(root);
    root.Add<Canvas>();
    return root;
}

void Lift(Node& node, int order) {
    node.GetOrAdd<Canvas>().sortingOrder = order;
}

Image& AddBox(Node& parent, std::string name, const Placement& placement, Color color, float corner) {
    auto& box = AddRect(parent, std::move(name), placement).Add<Image>();
    box.color = color;
    box.cornerRadius = corner;
    box.takesPresses = false;
    return box;
}

Node& AddPanel(Node& parent, std::string name, const Placement& placement, Color color) {
    Image& box = AddBox(parent, std::move(name), placement, color);
    box.borderWidth = 1.5f;
    box.borderColor = theme::line;
    box.takesPresses = true;
    return box.node();
}

Image& AddIcon(Node& parent, std::string name, const Placement& placement, std::string icon, Color color) {
    Image& image = AddBox(parent, std::move(name), placement, color, 0);
    image.sprite = Sprite::Icon(std::move(icon));
    return image;
}

Label& AddLabel(Node& parent, std::string name, const Placement& placement, TextStyle style, Color color,
                std::string_view text) {
    auto& label = AddRect(parent, std::move(name), placement).Add<Label>();
    label.color = color;
    label.SetStyle(style);
    label.SetText(text);
    return label;
}

Label& AddCaption(Node& parent, std::string name, const Placement& placement, TextStyle style, std::string key,
                  Color color, FormatArguments arguments) {
    Label& label = AddLabel(parent, std::move(name), placement, style, color);
    auto& localized = label.node().Add<LocalizedText>();
    localized.key = std::move(key);
    localized.arguments = std::move(arguments);
    // Comes after the key and the arguments, as the text is made from both.
    localized.Refresh();
    return label;
}

Button& AddButton(Node& parent, std::string name, const Placement& placement, Tone tone) {
    Image& box = AddBox(parent, std::move(name), placement, FillOf(tone));
    box.takesPresses = true;
    return box.node().Add<Button>();
}

Button& AddTextButton(Node& parent, std::string name, const Placement& placement, std::string key, Tone tone) {
    Button& button = AddButton(parent, std::move(name), placement, tone);
    AddCaption(button.node(), "Text", Placement::Fill(12, 4, 12, 4), theme::Line(28, Align::Center, Font::Bold),
               std::move(key), InkOf(tone));
    return button;
}

Button& AddIconButton(Node& parent, std::string name, const Placement& placement, std::string icon, Tone tone) {
    Button& button = AddButton(parent, std::move(name), placement, tone);
    Image& image =
        AddIcon(button.node(), "Icon", Placement::At(anchor::center, {}, {40, 40}), std::move(icon), InkOf(tone));
    // The fill of a bare button is invisible, so its states are shown on the icon.
    if (tone == Tone::Bare) button.target = image;
    return button;
}

Button& AddPaidButton(Node& parent, std::string name, const Placement& placement, std::string key, int cost) {
    Button& button = AddTextButton(parent, std::move(name), placement, std::move(key), Tone::Primary);
    Node& node = button.node();
    // Keeps the text clear of the price tag, which reaches 12 + 112 = 124 in from the right.
    RectOf(node.At("Text")).Place(Placement::Fill(12, 4, 132, 4));
    AddBox(node, "Tag", Placement::At(anchor::right, {-12, 0}, {112, 52}), theme::ink.WithAlpha(0.85f), 26);
    AddIcon(node, "Coin", Placement::At(anchor::right, {-84, 0}, {30, 30}), "monetization_on", theme::coin);
    AddLabel(node, "Cost", Placement::At(anchor::right, {-22, 0}, {60, 52}), theme::Line(26, Align::Center, Font::Bold),
             theme::coin, std::to_string(cost));
    return button;
}

Button& AddCloseButton(Node& parent) {
    const Placement corner = Placement::At(anchor::topRight, {-8, -8}, {theme::touch, theme::touch});
    Button& button = AddIconButton(parent, "CloseBtn", corner, "close", Tone::Bare);
    // Lets the button keep its corner even in a panel that stacks its children.
    button.node().Add<LayoutElement>().Edit().ignored = true;
    return button;
}

Slider& AddSlider(Node& parent, std::string name, const Placement& placement) {
    constexpr float knob = 36;
    Image& area = AddBox(parent, std::move(name), placement, Color::clear);
    area.takesPresses = true;
    // Shorter than the area by one knob, half of it at each end: in an area 400 wide the track
    // runs from 18 to 382, and the handle, centred on either end, just reaches 0 or 400.
    const Placement groove{{0, 0.5f}, {1, 0.5f}, anchor::center, {}, {-knob, 8}};
    Node& track = AddBox(area.node(), "Track", groove, theme::key, 4).node();
    Image& fill = AddBox(track, "Fill", Placement::Fill(), theme::accent, 4);
    Image& handle =
        AddBox(track, "Handle", {{0, 0.5f}, {0, 0.5f}, anchor::center, {}, {knob, knob}}, theme::text, knob);

    auto& slider = area.node().Add<Slider>();
    slider.fill = RectOf(fill.node());
    slider.handle = RectOf(handle.node());
    slider.target = handle;
    slider.SetValueWithoutNotify(0);
    return slider;
}

ScrollView& AddScrollView(Node& parent, std::string name, const Placement& placement) {
    Image& area = AddBox(parent, std::move(name), placement, Color::clear, 0);
    // The see-through area catches drags that begin between the rows.
    area.takesPresses = true;
    Node& viewport = AddRect(area.node(), "Viewport");
    viewport.Add<ClipRect>();
    Node& bar = AddRect(area.node(), "Scrollbar", {{1, 0}, {1, 1}, anchor::right, {-8, 0}, {6, -24}});

    auto& scroll = area.node().Add<ScrollView>();
    scroll.viewport = RectOf(viewport);
    // Two lines or so: enough that a line cut by the edge reads as one going on, not as one left broken.
    scroll.fadeLength = 48;
    scroll.thumb = RectOf(AddBox(bar, "Thumb", Placement::Fill(), theme::muted.WithAlpha(0.35f), 3).node());
    return scroll;
}

Node& AddPage(Node& viewport, std::string name, float spacing) {
    // Hung from the viewport's top by its own top edge, so that the page grows downwards with its
    // content.
    Node& page = AddRect(viewport, std::move(name), {{0, 1}, {1, 1}, anchor::topLeft, {}, {}});
    StackChildren(page, {theme::inset, 16, theme::inset, 32}, spacing);
    return page;
}

void AddCoinPile(Node& parent, int count, float size) {
    // Goes from the back to the front, so that coin 0 is drawn last. The ranks run 0, 1, 1, 2, 2:
    // with a size of 100, coins 3 and 4 are 68 across, at -92 and 92, and 16 lower than coin 0. Up
    // to nine coins keep their shades above zero; rank 5 would bring the face down to it.
    for (int i = count - 1; i >= 0; --i) {
        const float rank = std::ceil(static_cast<float>(i) / 2);
        const float across = size * (1 - 0.16f * rank);
        const Vector2 position{(i % 2 == 0 ? 0.46f : -0.46f) * rank * size, -0.08f * rank * size};
        Image& rim = AddBox(parent, "Coin", Placement::At(anchor::center, position, {across, across}),
                            theme::coin.Scaled(0.62f - 0.14f * rank), across);
        AddIcon(rim.node(), "Face", Placement::Fill(), "monetization_on", theme::coin.Scaled(1 - 0.2f * rank));
    }
}

// Draws the map as a ball seen from latitude 15 and the longitude that u stands for, 0.5 being
// longitude 0. The ball's radius is size / 2 - 2 pixels, so the size must be above 4.
Sprite PlanetThumbnail(std::string_view texture, float u, int size) {
    const TexturePtr map = Texture::Load(texture);
    const TexturePtr ball = Texture::Create(size, size, PixelFormat::Rgba8);
    ball->wrapU = Wrap::Clamp;
    const Quaternion view = Quaternion::LookRotation(-ToDirection({15, u * 360 - 180}));
    // Fixed to the view and not to the planet, so the light comes from the same side whatever u
    // is.
    const Vector3 toLight = Vector3{-0.45f, 0.4f, -0.8f}.Normalized();
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const Vector2 p = Vector2{x + 0.5f - size / 2.0f, y + 0.5f - size / 2.0f} / (size / 2.0f - 2);
            // The half that is seen faces -z. Outside the disc the root would be taken of a
            // negative number, hence the floor of 0.
            const Vector3 normal{p.x, p.y, -std::sqrt(std::max(0.0f, 1 - p.SqrLength()))};
            const float light = 0.25f + std::max(0.0f, Dot(normal, toLight));
            // Softens the rim: cover is 0.5 right at the radius, and for a size of 96 it falls
            // from 1 to 0 over about 1.4 pixels.
            const float cover = Clamp01((1 - p.Length()) * size / 3 + 0.5f);
            ball->SetPixel(x, y, map->SampleBilinear(PolarUv(view * normal)).Scaled(light).WithAlpha(cover));
        }
    }
    return {.texture = ball};
}

// The action copies `show` but holds the node by reference; the same node is what the binding is
// registered with.
void ShowOnClick(Button& button, Node& node, bool show) {
    button.onClick.Bind(&node, [&node, show] { node.SetActive(show); });
}

} // namespace pelmora::widgets
