// For the source file of a screen: the handful of controls and calls that nearly every one uses. Headers need none of
// this, because VORLEK_CONTROLS only names its types.
#pragma once

#include "base/Format.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "ui/UIExtension.h"
#include "ui/display/UtilExtensionsSetSprite.h"
#include "ui/list/CommonItemList.h"
#include "ui/widgets/UIButtonSuper.h"

namespace ui {

// Shows or hides a node, or the node of a component. A control that the layout left out is skipped.
inline void SetShown(engine::Node* node, bool shown) {
    if (node) node->SetActive(shown);
}
inline void SetShown(const engine::Component* component, bool shown) {
    if (component) component->GetNode()->SetActive(shown);
}

// A text or a number.
inline void SetText(engine::Label* label, const base::FormatArg& value) {
    if (label) label->SetText(base::ToText(value));
}

} // namespace ui
