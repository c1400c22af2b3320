// What a toast says.
#pragma once

#include "base/Pool.h"

#include <string>

namespace ui {

// A toast's text and flags, kept in a poolable record that Clear returns to its initial values.
enum class TipsType { Common, Shop };

struct TipsParams : base::Poolable {
    std::string Content;
    bool IsError = false;
    ui::TipsType TipsType = ui::TipsType::Common;
    bool isIgnoreTimeScale = false;

    // A new field needs its reset here too.
    void Clear() override {
        Content.clear();
        IsError = isIgnoreTimeScale = false;
        TipsType = ui::TipsType::Common;
    }
};

} // namespace ui
