#include "screens/hall/activities/Support.h"

#include "config/global/BasicTables.h"
#include "engine/tween/Tween.h"
#include "engine/widgets/ScrollView.h"
#include "platform/sdk/SDKBase.h"
#include "platform/sdk/SDKManager.h"
#include "shell/registry/CustomGameEntry.h"

namespace screens::support {

int Basic(std::string_view key) {
    return Tb().TbBasic->GetIntValue(key);
}

ui::ItemPairs PositivePairs(ui::ItemPairs pairs) {
    std::erase_if(pairs, [](const auto& pair) { return pair.first <= 0 || pair.second <= 0; });
    return pairs;
}

server::Reply ShowAward(base::Action<> then) {
    return [then = std::move(then)](const base::Json& awards) {
        DataUtil::OpenUIAward(awards);
        then();
    };
}

void PlayAd(int advertisementId, base::Action<> watched) {
    shell::CustomGameEntry::SDKManager()->SDK()->PlayAd(advertisementId, std::move(watched));
}

void SetUsable(ui::UIButtonSuper* button, bool usable) {
    button->SetInteractable(usable);
    ui::SetUISpriteGray(button->GetComponent<engine::Image>(), !usable);
}

void ScrollToTop(ui::CommonItemList* list) {
    if (auto* view = list->GetComponentInParent<engine::ScrollView>(true)) view->SetOffset({0, 0});
}

void HangTabs(const std::vector<ui::UIButtonSuper*>& tabs, int chosen, const engine::SpritePtr& normal,
              const engine::SpritePtr& selected) {
    // In front of the board, over its lower edge, so that they hang from it: clear of it they floated apart, over the
    // screen behind, and tucked under it they were half hidden. The chosen one a little further out.
    constexpr float kChosenHeight = -440, kRestHeight = -432, kSeconds = 0.1f;
    for (int i = 0; i < std::ssize(tabs); ++i) {
        engine::Tween::LocalMoveY(tabs[i]->GetNode(), i == chosen ? kChosenHeight : kRestHeight, kSeconds);
        tabs[i]->GetComponent<engine::Image>()->sprite = i == chosen ? selected : normal;
    }
}

} // namespace screens::support
