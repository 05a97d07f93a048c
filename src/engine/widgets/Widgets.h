#pragma once

#include <optional>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Service.h"
#include "engine/widgets/Widget.h"

namespace engine {

class Menu;
struct PointerEvent;
class ScreenList;

/// Lays out, draws and feeds with input the widgets of all canvases. It does nothing until asked, or until input comes.
class Widgets : public Service<Widgets>, public Tracked {
public:
    Widgets();

    /// The topmost widget at that point which does not ignore the pointer.
    Widget* At(glm::vec2 screenPoint);
    /// Whether it is clickable, on the screen, and not covered at its middle.
    bool CanReach(const Widget& widget);
    /// All that can be reached, from back to front.
    std::vector<Widget*> Reachable();

    const Widget* Pressed() const { return pressed.Get(); }
    /// The widget under the mouse or, while keys or a pad steer, the focus of the topmost menu. As of the last drawing.
    const Widget* Highlighted() const { return highlighted.Get(); }
    bool IsSteeredByKeys() const { return steeredByKeys; }

    /// Adds the interface, in pixels from the lower left.
    void Draw(ScreenList& screen);

    // For widgets.

    void InvalidateLayout() { layoutIsStale = true; }
    void UpdateLayout();
    /// Also follows the objects' own positions, rotations and scales, and tells the screen what the panels over the
    /// play leave free.
    void UpdatePlacement();

private:
    void List(Rectangle& rectangle, std::vector<Rectangle*>& onTop);
    Menu* TopMenu();
    /// The topmost menu, unless the very key that is being played has brought it up.
    Menu* SteerMenu();
    void NoteWhatListens();
    void FollowPointer(const PointerEvent& event);
    void FollowShortcuts();

    struct Entry {
        Ref<Widget> widget;
        Ref<Rectangle> rectangle;
    };

    std::vector<Ref<Rectangle>> canvases;
    std::vector<Ref<Rectangle>> overPlay;
    /// From back to front.
    std::vector<Entry> entries;
    Ref<Menu> topMenu;
    glm::vec2 windowSize{};
    bool layoutIsStale = true;

    std::optional<glm::vec2> mouse;
    // The game hears a press first, and may answer it with new widgets, which must not get that same press.
    Ref<Menu> menuBeforeKey;
    Ref<Widget> targetBeforePress;
    Ref<Widget> pressed;
    Ref<Widget> highlighted;
    bool steeredByKeys = true;
};

} // namespace engine
