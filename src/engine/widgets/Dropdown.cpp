/*
 * Shows the chosen option, and builds the list anew whenever it opens. Activate makes an entry for
 * each option, and clicking one closes the list and sets the value, which updates the caption and
 * raises the event. Close also runs before new options are taken and on disabling, so that no
 * entry stays with an index into old options.
 */
#include "engine/widgets/Dropdown.h"

#include <algorithm>

#include "engine/scene/Schema.h"
#include "engine/scene/Template.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Menu.h"

namespace engine {

ENGINE_COMPONENT(Dropdown);

void Dropdown::Describe(Schema<Dropdown>& schema) {
    schema.Extends<ControlWidget>();
    schema.Setting("options", &Dropdown::options);
    schema.Setting("caption", &Dropdown::caption);
    schema.Setting("popup", &Dropdown::popup);
    schema.Setting("list", &Dropdown::list);
    schema.Setting("item", &Dropdown::item);
    schema.Setting("chosenColor", &Dropdown::chosenColor);
    schema.Setting("onValueChanged", &Dropdown::onValueChanged);
    schema.Action("Close", &Dropdown::Close);
}

void Dropdown::SetOptions(std::vector<std::string> texts) {
    Close();
    options = std::move(texts);
    // Stays 0 even without options, which is why ShowValue checks for an empty list before
    // indexing.
    value = 0;
    ShowValue();
}

void Dropdown::SetValue(int index) {
    // The lower limit is applied last, so that an empty list gives 0: index 3 becomes −1, then 0.
    // The cast comes before the subtraction, as an unsigned size of 0 would wrap round.
    index = std::max(std::min(index, static_cast<int>(options.size()) - 1), 0);
    if (value != index) {
        value = index;
        ShowValue();
        onValueChanged.Raise(value);
    }
}

void Dropdown::Close() {
    for (const Ref<SceneObject>& entry : items) {
        if (entry) {
            entry->SetActive(false);
            entry->Destroy();
        }
    }
    items.clear();
    if (popup) {
        popup->Object().SetActive(false);
    }
}

void Dropdown::OnDisable() {
    ControlWidget::OnDisable();
    Close();
}

void Dropdown::Activate() {
    if (!popup || !list || !item) {
        return;
    }
    Close();
    popup->Object().SetActive(true);
    for (int index = 0; index < std::ssize(options); ++index) {
        SceneObject& entry = *items.emplace_back(&item->Instantiate(list.Get()));
        entry.SetName(options[index]);
        auto& label = entry.GetOrAdd<Label>();
        label.SetText(options[index]);
        auto& button = entry.GetOrAdd<Button>();
        button.onClick.Add(this, [this, index] {
            // Closed first, so that listeners to the new value find the list already shut.
            Close();
            SetValue(index);
        });
        if (index == value) {
            label.SetColor(chosenColor.value_or(label.GetColor()));
            // Keys or a pad start from the present option.
            popup->SetFocus(&button);
        }
    }
}

void Dropdown::ShowValue() const {
    if (caption) {
        caption->SetText(options.empty() ? "" : options[value]);
    }
}

} // namespace engine
