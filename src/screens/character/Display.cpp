/*
 * Puts game values into labels, bars, stars and red dots, and opens forms, bubble tips and award
 * windows. The text helpers return strings for the caller to place, while the Show helpers write
 * straight to the widget they are given. FollowAmounts ties a redraw callback to item amounts,
 * with the subscriptions held by the caller.
 */
#include "screens/character/Display.h"

#include "config/global/AttributeTables.h"
#include "engine/time/Time.h"
#include "engine/widgets/Slider.h"
#include "framework/localization/LocalizationComponent.h"
#include "server/routing/ItemServerData.h"
#include "ui/display/QualityFont.h"
#include "ui/display/SmallDisplays.h"
#include "ui/form/UIFixBaseForm.h"
#include "ui/params/BubbleTipData.h"

namespace screens {

int OwnedAmount(int itemId) {
    return server::Block<server::ItemServerData>().GetItemAmountById(itemId);
}

void FollowAmounts(ui::Subscriptions& amounts, const std::vector<int>& itemIds, const startup::RegistFunction& redraw) {
    // Dropping the old subscriptions first lets a caller switch to other items without redraws
    // piling up.
    amounts.Clear();
    // An item named twice, such as gold for both steps, still redraws once a change.
    std::vector<int> followed;
    for (const int itemId : itemIds) {
        // An id of 0 is taken as no item. The list [5, 0, 5, 7] gives two subscriptions, for 5 and
        // for 7.
        if (itemId == 0 || std::ranges::find(followed, itemId) != followed.end()) continue;
        followed.push_back(itemId);
        amounts.Add(server::ItemAmountEvent(itemId), redraw);
    }
}

std::vector<int> WeaponItemIds(int weaponId) {
    return server::ItemIdsKeptAs("weapon", std::to_string(weaponId));
}

std::string AttributeText(std::string_view attribute, std::string_view joint, float amount, int precision) {
    const auto [name, amountText] = shell::DataUtil::GetAttrChnNameAndAmountStr(attribute, amount, false, precision);
    // The joint goes in exactly as given, so the caller supplies any space or sign. GainText adds
    // its own plus sign and leaves the spacing to JoinWords.
    return fmt::format("{}{}{}", name, joint, amountText);
}

std::string GainText(std::string_view attribute, float amount) {
    const auto [name, amountText] = shell::DataUtil::GetAttrChnNameAndAmountStr(attribute, amount, false, 0);
    return framework::JoinWords(name, "+" + amountText);
}

std::string QualityName(int quality) {
    return Tb().QColor->Get(quality).Name;
}

void ShowQuality(ui::QualityFontTMP* label, int quality, const std::string& text) {
    // A null label is skipped, so callers need not check for one.
    if (label) label->SetQualityGradient(quality, text);
}

void ShowQualityName(ui::QualityFontTMP* label, int quality) {
    ShowQuality(label, quality, QualityName(quality));
}

void SetQualitySprite(engine::Image* image, QualityPrefix prefix, int quality) {
    ui::SetSpriteByName(image, shell::DataUtil::GetQuality(prefix, quality));
}

void ShowStars(ui::UIStarComp* stars, int count) {
    if (stars) stars->SetStar(count, "star_");
}

void ShowProgress(engine::Label* count, engine::Slider* bar, int owned, int needed) {
    shell::DataUtil::SetShortageText(count, owned, needed);
    // Converting before the division makes 3 of 4 come out as 0.75, where integer division would
    // give 0. When nothing is needed, the bar keeps its value instead of dividing by zero.
    if (needed != 0) bar->SetValue(static_cast<float>(owned) / static_cast<float>(needed));
}

void ShowRedDot(ui::UIButtonSuper* button, bool shown) {
    SetShown(button->GetNode()->Find("RedDot"), shown);
}

// The effect is passed by value so that the coroutine keeps its own Ref across the wait; a
// reference parameter could dangle by the time the effect is hidden.
base::Task<> Flash(base::Ref<engine::Node> effect, float seconds) {
    SetShown(effect, true);
    co_await engine::Time::Delay(seconds);
    SetShown(effect, false);
}

void OpenForm(EUIFormId form, base::Any userData, base::Action<> onClose) {
    ui::UIExtension::OpenUI(form, ui::FormData(std::move(userData), false, std::move(onClose)));
}

void OpenBubbleTip(const std::string& text, engine::Node* target, float above) {
    // The offset goes into the second of the three coordinates, so the tip is moved vertically
    // from its target.
    OpenForm(EUIFormId::UIBubbleTipForm, ui::BubbleTipData{text, target, {0, above, 0}});
}

void ShowAwards(const base::Json& data) {
    shell::DataUtil::OpenUIAward(data);
}

void CloseWithError(ui::UIFixBaseForm* form, std::string_view message) {
    Logger::Error(message);
    form->Close();
}

} // namespace screens
