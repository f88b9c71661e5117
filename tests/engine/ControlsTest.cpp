/*
 * Drives buttons, sliders, scroll views and dropdowns with simulated fingers and checks which
 * control answers. The fixture builds a list with a button and a slider, and its helpers queue
 * input and run frames, so that presses travel through the same frame loop as the rest of the
 * world. Hold leaves the finger down, Release lifts it, and Drag and Tap are made of these two.
 * The tests then read click counts, slider values and how far the list has scrolled.
 */
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "support/WorldTest.h"

namespace pelmora {
namespace {

// Counts begins minus ends: 1 while a drag is open, and back at 0 once it has been ended exactly
// once.
class DragWitness : public Component, public DragHandler {
public:
    int openDrags = 0;

    void OnBeginDrag(const PointerEvent&) override { ++openDrags; }
    void OnEndDrag(const PointerEvent&) override { --openDrags; }
};

// Refuses presses at x up to 100, which then go to whatever lies beneath.
class HoleOnTheLeft : public Component, public PressFilter {
    bool TakesPressAt(Vector2 point) const override { return point.x > 100; }
};

/// A canvas whose units are pixels. Its list spans (0, 0) to (400, 400), with content 1000 high that holds a button
/// round (200, 350) and a slider round (200, 150).
class ControlsTest : public WorldTest {
protected:
    Node& canvas = Make<Canvas>([](Canvas& root) { root.referenceHeight = 720; }).node();
    // The members from here to the slider are built in the order they are declared, and each one
    // hangs on a node made before it, so they can't be reordered freely.
    ScrollView& list = Box(canvas, "List", Placement::At({0, 0}, {}, {400, 400})).Add<ScrollView>();
    Node& content = AddRect(list.node(), "Content", Placement::At({0, 1}, {}, {400, 1000}));
    Button& button = Box(content, "Button", Placement::At({0, 1}, {}, {400, 100})).Add<Button>();
    Slider& slider = Box(content, "Slider", Placement::At({0, 1}, {0, -200}, {400, 100})).Add<Slider>();
    int clicks = 0;

    ControlsTest() {
        list.node().Add<ClipRect>();
        list.content = RectOf(content);
        slider.handle = RectOf(Box(slider.node(), "Handle", {.size = {20, 20}}));
        button.onClick.Add(this, [this] { ++clicks; });
        // Lets a frame pass before the first press, with the handle, the content and the listener
        // already in place.
        RunFrames();
    }

    // The Image gives the node a graphic, which is what Canvas::GraphicAt finds under a point.
    static Node& Box(Node& parent, std::string name, const Placement& placement = Placement::Fill()) {
        return AddRect(parent, std::move(name), placement).Add<Image>().node();
    }
    // Moves in four steps with a frame after each, so that a drag has a course and a speed instead
    // of one jump. With both points equal the finger simply rests.
    void Hold(Vector2 from, Vector2 to) {
        Input::Press(0, from);
        RunFrames();
        for (const float share : {0.25f, 0.5f, 0.75f, 1.0f}) {
            Input::Move(0, Lerp(from, to, share));
            RunFrames();
        }
    }
    void Release(Vector2 point) {
        Input::Release(0, point);
        RunFrames();
    }
    void Drag(Vector2 from, Vector2 to) {
        Hold(from, to);
        Release(to);
    }
    void Tap(Vector2 point) { Drag(point, point); }
    void Tap(Node& node) { Tap(RectOf(node).ScreenRect().Center()); }
    // Is 0 at the top of the list and grows as the content moves up, as far as 1000 - 400 = 600.
    float Scrolled() { return RectOf(content).Position().y; }
};

TEST_F(ControlsTest, AClickNeedsAPressAndAReleaseOnAnInteractableButton) {
    // The finger strays 5 pixels here, which still counts as a click.
    Drag({200, 350}, {203, 354});
    EXPECT_EQ(clicks, 1);

    // With the list switched off no scrolling can claim the drags below, so it is the button alone
    // that turns them down: one leaves it before the release, the other starts outside.
    list.SetEnabled(false);
    Drag({200, 350}, {600, 350});
    Drag({600, 350}, {200, 350});
    Hold({200, 350}, {200, 350});
    EXPECT_TRUE(button.IsPressed());
    Input::CancelTouches();
    RunFrames();
    EXPECT_FALSE(button.IsPressed());
    content.Add<CanvasGroup>().interactable = false;
    Tap(button.node());
    EXPECT_EQ(clicks, 1);
}

TEST_F(ControlsTest, AListenerThatThrowsIsLoggedAndTheButtonGoesOnWorking) {
    button.onClick.Add(this, [] { throw std::runtime_error("out of order"); });
    Tap(button.node());
    Tap(button.node());
    EXPECT_EQ(clicks, 2);
    EXPECT_TRUE(Logged("out of order"));
}

TEST_F(ControlsTest, ADragFromAButtonScrollsInsteadAndFliesOnUntilItIsCaught) {
    // The finger travels 80 upwards and the list goes with it. More than 110 three frames after
    // the release therefore means that it flies on.
    Drag({200, 310}, {200, 390});
    EXPECT_EQ(clicks, 0);
    RunFrames(3);
    EXPECT_GT(Scrolled(), 110);

    Tap({200, 10});
    const float caught = Scrolled();
    RunFrames(10);
    EXPECT_EQ(Scrolled(), caught);

    Hold({200, 10}, {200, 60});
    // Resting for half a second before letting go uses up the speed, so the list stays where the
    // finger left it.
    RunSeconds(0.5f);
    Release({200, 60});
    RunFrames(10);
    EXPECT_NEAR(Scrolled(), caught + 50, 0.01f);
}

TEST_F(ControlsTest, TheWheelScrollsTheListUnderThePointerAndNeverPastItsEnds) {
    list.thumb = RectOf(AddRect(list.node(), "Thumb"));
    const auto turn = [this](Vector2 at, float notches) {
        Input::Move(0, at);
        Input::TurnWheel(notches);
        RunFrames();
        return Scrolled();
    };
    EXPECT_EQ(turn({800, 200}, -1), 0);
    EXPECT_EQ(turn({200, 350}, -1), 90);
    // From 90, fifty notches of 90 each would lead to 4590; the list stops at its end, 600.
    EXPECT_EQ(turn({200, 350}, -50), 600);
    EXPECT_EQ(list.VerticalPosition(), 0);
    // The thumb takes the share of the list that is in view, 400 of 1000, which makes it 160 high,
    // and at the end of the list it stands at the bottom.
    EXPECT_NEAR(list.thumb->ScreenRect().max.y, 160, 0.01f);

    RectOf(content).SetSize({400, 300});
    RunFrames();
    EXPECT_EQ(Scrolled(), 0);
    EXPECT_FALSE(list.thumb->node().IsActive());
}

TEST_F(ControlsTest, ASliderInAListKeepsItsDragUnlessItIsOnlyAGauge) {
    slider.wholeNumbers = true;
    slider.SetRange(1, 5);
    std::vector<float> values;
    slider.onValueChanged.Add(this, [&values](float value) { values.push_back(value); });
    Tap(slider.ScreenPointOf(2));
    // The press at 110 means 1 + 4 * 110 / 400 = 2.1, rounded to the 2 already set, so nothing is
    // reported. The first move goes past the right end at 400, which is why 5 follows without 3
    // and 4.
    Drag({110, 150}, {1500, 390});
    EXPECT_THAT(values, testing::ElementsAre(2, 5));
    EXPECT_EQ(slider.handle->node().Position().x, 400);
    EXPECT_EQ(Scrolled(), 0);

    slider.interactable = false;
    Hold({100, 150}, {100, 250});
    EXPECT_EQ(slider.Value(), 5);
    EXPECT_NEAR(Scrolled(), 100, 0.01f);
}

TEST_F(ControlsTest, ADragEndsWhenItsControlIsHiddenOrDestroyed) {
    const auto& witness = slider.node().Add<DragWitness>();
    Hold({100, 150}, {200, 150});
    EXPECT_EQ(witness.openDrags, 1);
    // The finger is still down. Hiding the node must end the drag by itself, and the move to 300
    // must no longer change the value, which stays at 200 / 400.
    slider.node().SetActive(false);
    Input::Move(0, {300, 150});
    RunFrames();
    EXPECT_EQ(witness.openDrags, 0);
    EXPECT_EQ(slider.Value(), 0.5f);
    EXPECT_FALSE(slider.IsPressed());
    Release({300, 150});

    slider.node().SetActive(true);
    Hold({100, 150}, {200, 150});
    slider.node().Destroy();
    RunFrames();
    // Lets go over the button, which was not pressed and so must not click. The witness went with
    // its node and can't be read any more.
    Release({300, 350});
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(Scrolled(), 0);
}

TEST_F(ControlsTest, ACloneDrivesItsOwnHandleAndIsNotHeldWithItsOriginal) {
    Hold({100, 150}, {100, 150});
    // Cloned while the original is held, to show that the copy doesn't take over the press, which
    // no release would ever end for it.
    Node& copy = CloneMap::CloneTree(slider.node(), content);
    Release({100, 150});
    RectOf(copy).SetPosition({0, -300});
    Tap({300, 50});
    EXPECT_EQ(copy.At("Handle").Position().x, 300);
    EXPECT_EQ(slider.handle->node().Position().x, 100);
    EXPECT_FALSE(copy.Get<Slider>()->IsPressed());

    Node& late = content.CreateChild("Its rectangle comes second");
    late.Add<Image>();
    EXPECT_EQ(CloneMap::CloneTree(late, content).GetAllInChildren<UiRect>().size(), 1u);
}

TEST_F(ControlsTest, PressesHeedClipsFiltersGroupsTurnsAndSortingOrders) {
    const auto nameAt = [](Vector2 point) {
        const Graphic* graphic = Canvas::GraphicAt(point);
        return graphic ? graphic->node().name : "nothing";
    };
    // Scrolls by 0.1 * 600 = 60, so the button reaches from 360 to 460 and the list's clip cuts it
    // off at 400.
    list.SetVerticalPosition(0.9f);
    EXPECT_EQ(nameAt({200, 390}), "Button");
    EXPECT_EQ(nameAt({200, 410}), "nothing");

    Node& veil = Box(canvas, "Veil");
    veil.Add<HoleOnTheLeft>();
    EXPECT_EQ(nameAt({200, 390}), "Veil");
    EXPECT_EQ(nameAt({50, 390}), "Button");
    button.node().Add<Canvas>().sortingOrder = 1;
    EXPECT_EQ(nameAt({200, 390}), "Button");
    veil.Add<CanvasGroup>().takesPresses = false;
    EXPECT_EQ(nameAt({900, 600}), "nothing");

    Node& bar = Box(canvas, "Bar", {.size = {200, 10}});
    bar.RotateLocal(Vector3::forward, 45);
    // The bar is centred on (640, 360). This point lies about 71 along its turned length, within
    // the half of 100; the next one lies about 35 off its axis, far beyond the half thickness of
    // 5.
    EXPECT_EQ(nameAt({690, 410}), "Bar");
    EXPECT_EQ(nameAt({690, 360}), "nothing");
    bar.SetLocalScale(Vector3::zero);
    EXPECT_EQ(nameAt({690, 410}), "nothing");
}

TEST_F(ControlsTest, ADropdownOpensOverEverythingAndClosesOnAChoiceOrAPressOutside) {
    Node& box = Box(content, "Quality", Placement::At({0, 1}, {0, -340}, {400, 50}));
    auto& dropdown = box.Add<Dropdown>();
    dropdown.caption = AddRect(box, "Caption").Add<Label>();
    dropdown.SetOptions({"a", "b", "c", "d", "e", "f", "g", "h"});
    std::vector<int> choices;
    dropdown.onValueChanged.Add(this, [&choices](int index) { choices.push_back(index); });

    Tap(box);
    Tap(box.At("List/0")); // It opens upwards, and this one lies beyond the list's clip.
    Tap(box);
    Tap(box.At("List/2"));
    Tap(box);
    Tap({900, 600});
    // Option 0 was chosen already and the last press fell outside, so neither is reported.
    EXPECT_THAT(choices, testing::ElementsAre(2));
    EXPECT_EQ(dropdown.caption->Text(), "c");
    EXPECT_EQ(box.Find("List"), nullptr);
    EXPECT_EQ(clicks, 0);
}

} // namespace
} // namespace pelmora
