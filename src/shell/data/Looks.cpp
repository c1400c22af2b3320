/*
 * Greys out nodes and restyles labels from font materials, which are JSON text assets. Loading is
 * asynchronous, so a label may be gone by the time its material arrives. The style is changed only
 * after loading and parsing have succeeded.
 */
#include "engine/widgets/Label.h"
#include "shell/constants/BusinessConstants.h"
#include "shell/data/DataUtil.h"
#include "startup/launch/GameEntry.h"
#include "startup/runtime/AddressableRes.h"
#include "startup/runtime/AwaitableExtensions.h"
#include "ui/display/SmallDisplays.h"

namespace shell::DataUtil {
namespace {

using BusinessConstants::Color::GetColorByString;

// A file of content/materials. What it leaves out, the label keeps.
struct FontMaterial {
    // Optional, so that a value of 0 in the file is applied while an absent one is not.
    std::optional<float> outline;
    std::optional<float> shadow;
    std::optional<std::string> outlineColor;
    std::optional<std::pair<std::string, std::string>> gradient; // top, bottom
    VORLEK_FIELDS(outline, shadow, outlineColor, gradient)

    void ApplyTo(engine::TextStyle& style) const {
        style.outline = outline.value_or(style.outline);
        style.shadow = shadow.value_or(style.shadow);
        if (outlineColor) style.outlineColor = GetColorByString(*outlineColor);
        if (!gradient) return;
        const base::Color top = GetColorByString(gradient->first), bottom = GetColorByString(gradient->second);
        // The top colour fills the first two entries and the bottom one the last two, an order
        // that must match TextStyle::gradient.
        style.gradient = {top, top, bottom, bottom};
    }
};

// `name` is taken by value because the coroutine may outlive the caller's string. A name without a
// registered path is itself used as the path.
base::Task<FontMaterial> LoadMaterial(std::string name) {
    const auto path = base::Deref(startup::GameEntry::AddressableRes()).GetMaterialPath(name);
    const auto text = co_await startup::AwaitableExtensions::LoadAssetAsync<std::string>(path.value_or(name));
    co_return base::FromJson<FontMaterial>(base::ParseJson(base::Deref(text)));
}

} // namespace

void SetUIGray(engine::Node* node, bool grey) {
    base::Deref(node).GetOrAddComponent<ui::UIGrayComp>()->SetGray(grey);
}

base::Task<> SetNewFontMaterial(engine::Label* label, std::string materialName) {
    // Taken before the wait; the raw pointer could not tell afterwards whether the label still
    // exists.
    const base::Ref<engine::Label> target = label;
    const FontMaterial material = co_await LoadMaterial(materialName);
    if (target) material.ApplyTo(target->style);
}

base::Task<> SetNewMaterial(std::string materialName) {
    co_await LoadMaterial(materialName);
}

} // namespace shell::DataUtil
