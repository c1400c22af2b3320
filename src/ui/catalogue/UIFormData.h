// The envelope that every open call hands to its form. The form keeps it until it is opened again.
#pragma once

#include "base/Any.h"
#include "base/Delegate.h"
#include "ui/catalogue/EUIFormId.h"

#include <memory>

namespace ui {

struct UIFormData : base::Object {
    explicit UIFormData(base::Any userData = {}, bool isPreloadOpen = false, base::Action<> onFormCloseAction = {})
        : IsPreloadOpen(isPreloadOpen), UserData(std::move(userData)), OnFormCloseAction(std::move(onFormCloseAction)) {
    }

    // Opened only to have the layout ready: the form skips its set-up, and no spinner shows.
    bool IsPreloadOpen;
    base::Any UserData;
    base::Action<> OnFormCloseAction;
    // Stamped by the open call.
    ui::EUIFormId EUIFormId{};
};

using UIFormDataPtr = std::shared_ptr<UIFormData>;

inline UIFormDataPtr FormData(base::Any userData = {}, bool isPreloadOpen = false, base::Action<> onClose = {}) {
    return std::make_shared<UIFormData>(std::move(userData), isPreloadOpen, std::move(onClose));
}

} // namespace ui
