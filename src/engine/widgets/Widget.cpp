/*
 * Gives widgets the rectangle on their object, and invalidates the layout whenever one is enabled
 * or disabled, because rectangles list only the widgets in play.
 */
#include "engine/widgets/Widget.h"

#include "engine/scene/Schema.h"
#include "engine/widgets/Rectangle.h"
#include "engine/widgets/Widgets.h"

namespace engine {

void Widget::Describe(Schema<Widget>& schema) {
    schema.Requires<Rectangle>();
}

Rectangle& Widget::GetRectangle() const {
    return Object().GetOrAdd<Rectangle>();
}

void Widget::OnEnable() {
    Widgets::Get().InvalidateLayout();
}

void Widget::OnDisable() {
    Widgets::Get().InvalidateLayout();
}

} // namespace engine
