// What a confirm dialog shows and whom it tells. The boot dialog and the game's common dialog both read it.
#pragma once

#include "base/Any.h"
#include "base/Delegate.h"
#include "base/Pool.h"

#include <string>

namespace ui {

// Given the record's UserData.
using DialogAction = base::Action<const base::Any&>;

struct DialogParams : base::Poolable {
    bool IsShowConfirmBtn = true;
    bool IsShowCancelBtn = true;
    bool IsShowMaskText = false;
    bool isShowCotItem = false;
    int CostItemCount = 0;
    std::string CostItemIcon;
    bool ShowCloseBtn = false;
    bool SureNoCanCloseView = false;
    bool BgCanCloseView = false;
    std::string Title;
    std::string Message;
    std::string ConfirmText;
    DialogAction OnClickConfirm;
    std::string CancelText;
    std::string MaskText;
    DialogAction OnClickCancel;
    DialogAction OnClickBackground;
    DialogAction OnClickClose;
    base::Any UserData;

    void Clear() override {
        ShowCloseBtn = SureNoCanCloseView = BgCanCloseView = false;
        Title = Message = ConfirmText = CancelText = "";
        OnClickConfirm = OnClickCancel = OnClickBackground = OnClickClose = nullptr;
        UserData = "";
    }
};

} // namespace ui
