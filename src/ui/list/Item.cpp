/*
 * Swaps key texts on a row's labels for their translations.
 */
#include "ui/list/Item.h"

#include "engine/widgets/Label.h"
#include "framework/localization/LocalizationComponent.h"

namespace ui {

void ItemBase::OnStart() {
    const auto* texts = framework::Registry::Find<framework::LocalizationComponent>();
    if (!texts || texts->DictionaryCount() == 0) return;
    // Text without an entry stays as it is, so a label may hold plain wording.
    for (engine::Label* label : GetComponentsInChildren<engine::Label>(true))
        if (texts->HasRawString(label->Text())) label->SetText(texts->GetString(label->Text()));
}

} // namespace ui
