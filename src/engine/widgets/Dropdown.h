#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/EventList.h"
#include "engine/widgets/ControlWidget.h"

namespace engine {

class Label;
class Menu;
class Template;

/// One of several options, chosen from a list that opens on a click.
class Dropdown : public ControlWidget {
public:
    static void Describe(Schema<Dropdown>& schema);

    const std::vector<std::string>& Options() const { return options; }
    /// Closes the list, and chooses the first option without notice.
    void SetOptions(std::vector<std::string> texts);
    int Value() const { return value; }
    /// Kept within the options.
    void SetValue(int index);
    void Close();

    /// Also raised when code sets a different value.
    EventList<int> onValueChanged;

private:
    void OnCreate() override { ShowValue(); }
    void OnDisable() override;
    void Activate() override;
    void ShowValue() const;

    std::vector<std::string> options;
    int value = 0;
    Ref<Label> caption;
    /// Active while the list is open.
    Ref<Menu> popup;
    /// Gets a copy of `item`, a button with a label, for each option.
    Ref<SceneObject> list;
    std::shared_ptr<Template> item;
    /// For the text of the present option in the list.
    std::optional<Color> chosenColor;
    std::vector<Ref<SceneObject>> items;
};

} // namespace engine
