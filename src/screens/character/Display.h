// The small ways of showing things that the character screens share. For their source files only.
#pragma once

#include "base/Task.h"
#include "config/loading/GameTables.h"
#include "shell/constants/Enums.h"
#include "shell/data/DataUtil.h"
#include "shell/util/Util.h"
#include "startup/runtime/Logger.h"
#include "ui/Controls.h"
#include "ui/form/Subscriptions.h"

namespace ui {
class QualityFontTMP;
class UIFixBaseForm;
class UIStarComp;
} // namespace ui

namespace screens {

using config::Tb;
using shell::QualityPrefix;
using startup::Logger;
using ui::EUIFormId;
using ui::SetShown;
using ui::SetText;

inline constexpr base::Color kShortageColor = base::Color::Rgb(0xFF6D6D);

int OwnedAmount(int itemId);
// From now on `redraw` runs whenever the amount of one of the items changes, whichever block holds it; this takes the
// place of whatever `amounts` followed before. Ids of 0 are left out, and an id named twice is followed once. The
// redraw should read what it shows from its owner's members, not from values captured when it was made.
void FollowAmounts(ui::Subscriptions& amounts, const std::vector<int>& itemIds, const startup::RegistFunction& redraw);
// The items that stand for a weapon's copies.
std::vector<int> WeaponItemIds(int weaponId);

// The attribute's display name, the joint and its amount: "Health +33".
std::string AttributeText(std::string_view attribute, std::string_view joint, float amount, int precision = 0);
// What is added to the attribute, after its name as the language parts two words: "Blade Damage +4%".
std::string GainText(std::string_view attribute, float amount);
std::string QualityName(int quality);

// These skip a control that the layout left out.
void ShowQuality(ui::QualityFontTMP* label, int quality, const std::string& text);
void ShowQualityName(ui::QualityFontTMP* label, int quality);
void SetQualitySprite(engine::Image* image, QualityPrefix prefix, int quality);
void ShowStars(ui::UIStarComp* stars, int count);

// "3/5" and a bar to match. A cost of nothing leaves the bar as it is.
void ShowProgress(engine::Label* count, engine::Slider* bar, int owned, int needed);
// The button's child "RedDot".
void ShowRedDot(ui::UIButtonSuper* button, bool shown);
// Shows the node for a moment.
base::Task<> Flash(base::Ref<engine::Node> effect, float seconds);

void OpenForm(EUIFormId form, base::Any userData = {}, base::Action<> onClose = {});
void OpenBubbleTip(const std::string& text, engine::Node* target, float above);
// A success callback: the popup for the reply's awards, if it has any.
void ShowAwards(const base::Json& data);
// For a form that cannot work with what it was opened with.
void CloseWithError(ui::UIFixBaseForm* form, std::string_view message);

} // namespace screens
