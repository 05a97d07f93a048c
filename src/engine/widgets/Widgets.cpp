/*
 * Runs the interface as a whole: it lays out the canvases, draws their widgets and passes input on
 * to them. UpdateLayout rebuilds one flat list of widgets in drawing order, which Draw walks
 * forward and At backward, so what is drawn last is hit first. Placement is worked out anew for
 * each query, since objects can move without a new layout. Key and pointer handlers compare what
 * is there now with what NoteWhatListens recorded, so that one press doesn't also act on what it
 * has just brought up.
 */
#include "engine/widgets/Widgets.h"

#include <algorithm>
#include <span>
#include <utility>

#include <glm/vector_relational.hpp>

#include "engine/graphics/Painter.h"
#include "engine/graphics/Screen.h"
#include "engine/input/Input.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/ControlWidget.h"
#include "engine/widgets/Menu.h"
#include "engine/widgets/Rectangle.h"
#include "engine/widgets/Shortcut.h"

namespace engine {
namespace {

/// What the panels over the play leave of the window, as last placed: each cuts it down along the side that leaves the
/// most.
ScreenArea FreeArea(glm::vec2 window, std::span<const Ref<Rectangle>> panels) {
    ScreenArea free{.max = window};
    for (const Ref<Rectangle>& rectangle : panels) {
        const auto bounds = rectangle->ScreenBounds();
        // A panel wholly outside what is still free takes nothing away.
        if (!bounds || glm::any(glm::greaterThanEqual(free.min, glm::vec2{bounds->max})) ||
            glm::any(glm::lessThanEqual(free.max, glm::vec2{bounds->min}))) {
            continue;
        }
        // The parts right of, left of, above and below the panel. In a window of 1000 by 600, a
        // panel over the left 300 leaves 700 by 600 on its right.
        const ScreenArea cuts[] = {{{bounds->max.x, free.min.y}, free.max},
                                   {free.min, {bounds->min.x, free.max.y}},
                                   {{free.min.x, bounds->max.y}, free.max},
                                   {free.min, {free.max.x, bounds->min.y}}};
        free = *std::ranges::max_element(cuts, {}, &ScreenArea::Size);
    }
    return free;
}

} // namespace

Widgets::Widgets() {
    Input& input = Input::Get();
    input.OnPointer.Add(this, &Widgets::FollowPointer);
    input.OnControlsChanged.Add(this, &Widgets::NoteWhatListens);
    // Added after NoteWhatListens, because a shortcut's click may change the top menu and what
    // lies under the pointer.
    input.OnControlsChanged.Add(this, &Widgets::FollowShortcuts);
    input.OnNavigate.Add(this, [this](Cell step) {
        if (Menu* menu = SteerMenu()) {
            menu->Navigate({step.x, step.y});
        }
    });
    input.OnStep.Add(this, [this](int step) {
        if (Menu* menu = SteerMenu()) {
            menu->Step(step);
        }
    });
    input.OnSubmit.Add(this, [this] {
        if (Menu* menu = SteerMenu()) {
            menu->Submit();
        }
    });
    input.OnCancel.Add(this, [this] {
        if (Menu* menu = SteerMenu()) {
            menu->Cancel();
        }
    });
}

void Widgets::UpdateLayout() {
    const glm::vec2 window = Screen::Get().Size();
    if (!layoutIsStale && window == windowSize) {
        return;
    }
    // Cleared before the work starts: a widget that asks for a size during the layout comes back
    // here and has to return at once.
    layoutIsStale = false;
    windowSize = window;
    canvases.clear();
    entries.clear();
    overPlay.clear();
    topMenu = nullptr;
    std::vector<Rectangle*> onTop;
    Scene::Get().ForEach<Canvas>([&](Canvas& canvas) {
        const SceneObject* parent = canvas.Object().Parent();
        // A canvas inside another is laid out as part of that one, and would be listed twice as a
        // root.
        if (canvas.IsActiveAndEnabled() && !(parent && parent->GetInParents<Canvas>())) {
            Rectangle& root = *canvases.emplace_back(&canvas.GetRectangle());
            root.Gather();
            // Layout is in canvas units: at a scale of 2, a window of 1920 by 1080 is laid out as
            // 960 by 540.
            root.LayOut({}, window / Canvas::Scale());
            List(root, onTop);
        }
    });
    // Listing may append further rectangles, which would upset iterators but not an index. Those
    // nested in another one on top thus come after it.
    for (std::size_t index = 0; index < onTop.size(); ++index) {
        List(*onTop[index], onTop);
    }
}

void Widgets::List(Rectangle& rectangle, std::vector<Rectangle*>& onTop) {
    if (rectangle.CoversPlay()) {
        overPlay.emplace_back(&rectangle);
    }
    for (const Ref<Widget>& widget : rectangle.widgets) {
        entries.push_back({widget, &rectangle});
        if (auto* menu = dynamic_cast<Menu*>(widget.Get())) {
            // The last menu listed wins, which is the one drawn over the others.
            topMenu = menu;
        }
    }
    for (const Ref<Rectangle>& child : rectangle.children) {
        if (child->onTop) {
            // Put off with all inside it until every canvas is listed, so that it is drawn above
            // them all.
            onTop.push_back(child.Get());
        } else {
            List(*child, onTop);
        }
    }
}

void Widgets::UpdatePlacement() {
    UpdateLayout();
    Placement window{.toScreen = glm::mat3{Canvas::Scale()}};
    // A canvas has its origin in its middle, so the shift takes that to the middle of the window.
    window.toScreen[2] = {windowSize / 2.0f, 1.0f};
    for (const Ref<Rectangle>& canvas : canvases) {
        canvas->Place(window);
    }
    Screen::Get().ReportFreeArea(FreeArea(windowSize, overPlay));
}

Widget* Widgets::At(glm::vec2 screenPoint) {
    UpdatePlacement();
    for (auto entry = entries.rbegin(); entry != entries.rend(); ++entry) {
        if (entry->widget->Role() != PointerRole::Ignores && entry->rectangle->Catches(screenPoint)) {
            return entry->widget.Get();
        }
    }
    return nullptr;
}

bool Widgets::CanReach(const Widget& widget) {
    if (widget.Role() != PointerRole::Clickable) {
        return false;
    }
    const glm::vec2 middle = widget.GetRectangle().ToScreen({});
    // The first test holds just for a middle strictly inside the window: in a width of 1000, 990
    // gives 980 and passes, 1000 gives 1000 and fails. The second fails if another widget that
    // blocks or takes the pointer lies over that point.
    return glm::all(glm::lessThan(glm::abs(2.0f * middle - windowSize), windowSize)) && At(middle) == &widget;
}

std::vector<Widget*> Widgets::Reachable() {
    // CanReach updates the layout too. Doing so beforehand keeps it from rebuilding the entries
    // while the loop runs over them.
    UpdateLayout();
    std::vector<Widget*> found;
    for (const Entry& entry : entries) {
        if (CanReach(*entry.widget)) {
            found.push_back(entry.widget.Get());
        }
    }
    return found;
}

void Widgets::Draw(ScreenList& screen) {
    Menu* menu = steeredByKeys ? TopMenu() : nullptr;
    // Keys highlight the menu's focus and a mouse what it points at; after a touch there is no
    // position to go by.
    highlighted = menu ? menu->Focus() : mouse ? At(*mouse) : nullptr;
    // Needed even after the line above, which asks for no placement if there is neither a menu nor
    // a mouse.
    UpdatePlacement();
    for (const auto& [widget, rectangle] : entries) {
        const Placement& placement = rectangle->placement;
        if (placement.alpha > 0.0f) {
            const ScreenPainter painter{screen, placement.toScreen, Canvas::Scale(), placement.alpha};
            widget->Draw(painter, *rectangle->laidOutSize);
            if (menu && menu->FocusRing() && widget == highlighted) {
                painter.DrawSprite(*menu->FocusRing(), {}, *rectangle->laidOutSize, Color{1.0f});
            }
        }
    }
}

Menu* Widgets::TopMenu() {
    UpdateLayout();
    return topMenu.Get();
}

Menu* Widgets::SteerMenu() {
    steeredByKeys = true;
    // If the top menu has changed since the controls did, the same key may have opened it, so the
    // new menu doesn't hear that key.
    return menuBeforeKey == TopMenu() ? menuBeforeKey.Get() : nullptr;
}

void Widgets::NoteWhatListens() {
    const Input& input = Input::Get();
    // Records the menu and the widget under a press before anything acts on them, for SteerMenu
    // and FollowPointer to compare with.
    menuBeforeKey = TopMenu();
    if (input.IsPressed(Control::TouchPress)) {
        targetBeforePress = At(input.Value(Control::TouchPosition));
    } else if (input.IsPressed(Control::MouseLeft)) {
        targetBeforePress = At(input.Value(Control::MousePosition));
    }
}

void Widgets::FollowPointer(const PointerEvent& event) {
    steeredByKeys = false;
    mouse = event.isTouch ? std::nullopt : std::optional{event.position};
    Widget* target = At(event.position);
    if (target && target->Role() != PointerRole::Clickable) {
        // A widget that merely blocks still ends the search in At, so nothing beneath it is found
        // either.
        target = nullptr;
    }
    if (Menu* menu = TopMenu()) {
        // Null is ignored there, so the focus stays where it was when the pointer leaves the
        // controls.
        menu->SetFocus(dynamic_cast<ControlWidget*>(target));
    }

    if (event.kind == PointerEvent::Kind::Pressed) {
        // A widget that came under the pointer only through this press is not pressed by it.
        pressed = targetBeforePress == target ? target : nullptr;
        if (pressed) {
            pressed->OnPress(event.position);
        }
    } else if (event.kind == PointerEvent::Kind::Moved) {
        // The widget may have been disabled or made unclickable during the drag.
        if (pressed && pressed->IsActiveAndEnabled() && pressed->Role() == PointerRole::Clickable) {
            pressed->OnDrag(event.position);
        }
    } else if (std::exchange(pressed, nullptr) == target && target && event.kind == PointerEvent::Kind::Released) {
        target->OnClick();
    }
}

// Only one control is clicked, and only after all have been asked: what it uncovers must not hear the same key.
void Widgets::FollowShortcuts() {
    ControlWidget* chosen = nullptr;
    Scene::Get().ForEach<Shortcut>([&](Shortcut& shortcut) {
        if (ControlWidget* control = shortcut.IsActiveAndEnabled() ? shortcut.Poll() : nullptr) {
            // If several fire at once, the last one asked wins.
            chosen = control;
        }
    });
    if (chosen) {
        chosen->Click();
    }
}

} // namespace engine
