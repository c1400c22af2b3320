/*
 * Polls the doors on a repeating timer until enough of them within sight carry a wanted card, then
 * pauses the game and opens a form with each card's id and screen position. The wanted ids, the
 * timer and the started flag share one static Watch, which lasts until Clear replaces it.
 */
#include "battle/rules/tutorial/GuideUIManager.h"

#include "base/Context.h"
#include "battle/entities/managers/EntityManagers.h"
#include "battle/entities/managers/NodeManager.h"
#include "battle/entities/managers/PlayerManager.h"
#include "battle/entities/track/NodeEntities.h"
#include "battle/ui/forms/UIGuideChooseCardForm.h"
#include "config/content/CardTables.h"
#include "engine/render/Camera.h"
#include "framework/BaseComponent.h"
#include "startup/launch/GameEntry.h"
#include "startup/runtime/TimerComponent.h"
#include "ui/UIExtension.h"

namespace battle::GuideUIManager {
namespace {

using startup::GameEntry;

constexpr int kCheckMilliseconds = 200;
// Both ends count: with the hero at y 10, doors from y 10 to y 16 are in sight.
constexpr float kSightAhead = 6;

struct Watch {
    int _checkTimerId = 0;
    bool isTriggered = false;
    std::vector<int> TargetIdList;
};

} // namespace

void StartCheckCardTips(std::span<const int> cardIds) {
    Watch& watch = base::Static<Watch>();
    watch.TargetIdList.insert(watch.TargetIdList.end(), cardIds.begin(), cardIds.end());
    // The old timer goes first, so that a second call extends the list without a second check
    // running beside the first.
    GameEntry::Timer()->CancelTimerIfExist(watch._checkTimerId);
    watch._checkTimerId = GameEntry::Timer()->AddRepeatedTimer(kCheckMilliseconds, 0, &OnCheck);
    // Tells that a watch was started, not that the cards were found: OnCheck leaves it set, and
    // Clear resets it.
    watch.isTriggered = true;
}

void OnCheck() {
    const Watch& watch = base::Static<Watch>();
    const float heroY = Entities().Player->PlayerPos().y;
    UIGuideChooseCardFormData found;
    for (const auto& node : Entities().Node->NodeEntityList()) {
        const auto* door = dynamic_cast<const NodeCardEntityLogic*>(node.Get());
        const config::CardConfig* card = door && door->CardEntityData() ? door->CardEntityData()->CardConfig : nullptr;
        if (!card || std::ranges::count(watch.TargetIdList, card->Id) == 0 || !door->ImageTrans()) continue;
        if (const float ahead = door->Position().y - heroY; ahead >= 0 && ahead <= kSightAhead)
            found.CardArray.emplace_back(
                card->Id, base::Deref(engine::Camera::Main()).WorldToScreenPoint(door->ImageTrans()->Position()));
    }
    // The matches must be in sight together: with two ids on the list, one matching door is not
    // enough. The test for none keeps an empty list from opening the form.
    if (found.CardArray.empty() || found.CardArray.size() < watch.TargetIdList.size()) return;

    // Stopped before the form opens, or a later check could open it again.
    GameEntry::Timer()->CancelTimerIfExist(watch._checkTimerId);
    GameEntry::Base()->PauseGame();
    ui::UIExtension::OpenUI(ui::EUIFormId::UIGuideChooseCardForm, ui::FormData(std::move(found)));
}

bool IsCheckTriggered() {
    return base::Static<Watch>().isTriggered;
}

void Clear() {
    // The exchange resets the whole watch and hands back the old one, whose timer id is still
    // needed for the cancel.
    GameEntry::Timer()->CancelTimerIfExist(std::exchange(base::Static<Watch>(), {})._checkTimerId);
}

} // namespace battle::GuideUIManager
