/*
 * Gives every button of a row the same edit callback with the step of its own index, so `buttons`
 * and `steps` must keep the same order.
 */
#include "shell/panel/ButtonRow.h"

namespace pelmora {

void ButtonRow::Bind(Referable& owner, const std::function<void(Step)>& edit) const {
    for (std::size_t i = 0; i < buttons.size(); ++i) BindOnly(buttons[i], owner, std::bind_front(edit, steps[i]));
}

void BindOnly(Button* button, Referable& owner, std::function<void()> action) {
    if (!button) return;
    button->onClick.RemoveAll();
    button->onClick.Add(&owner, std::move(action));
}

} // namespace pelmora
