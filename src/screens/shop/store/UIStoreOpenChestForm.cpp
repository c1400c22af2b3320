/*
 * Pays for, requests and presents chest draws. DrawFromChest sends the request and opens the form
 * with the answer; the form plays the chest animation in SetAnimation, spills the awards and
 * passes them to the UILottoAwardUp popup. That popup can start another ten draws through
 * DrawFromChest, which brings a new chest to the form.
 */
#include "screens/shop/store/UIStoreOpenChestForm.h"

#include "config/content/MarketTables.h"
#include "engine/animation/Animator.h"
#include "engine/time/Time.h"
#include "server/commands/WebApi.h"
#include "server/routing/ItemServerData.h"
#include "shell/constants/SoundId.h"
#include "shell/data/DataUtil.h"
#include "shell/managers/SoundManager.h"
#include "shell/registry/CustomGameEntry.h"
#include "shell/util/AnimationUtil.h"
#include "shell/util/Util.h"
#include "startup/runtime/Logger.h"
#include "ui/Controls.h"
#include "ui/item/Creator.h"

namespace screens {

namespace DataUtil = shell::DataUtil;
namespace Util = shell::Util;

// The two are never mixed: with 7 tickets, ten draws at a JadeCost of 100 cost 1000 jade.
DrawCost TicketsOrJade(const config::LottoConfig& pool, int times) {
    if (server::HasItems(pool.ItemId, times)) return {pool.ItemId, times};
    return {static_cast<int>(shell::EResourceId::Jade), pool.JadeCost * times};
}

// Doesn't check that the player can pay; OnClickRefresh does so before calling. The callback keeps
// a pointer to the pool, so the pool has to outlive the request.
void DrawFromChest(const config::LottoConfig& pool, int times, bool paidByAd) {
    server::Api().super_lotto(pool.Id, times, paidByAd, [pool = &pool, times](const base::Json& data) {
        const StoreOpenChestData chest{DataUtil::ParseAwardData(data), pool->Icon,
                                       times >= UILottoAwardUp::MAX_DRAW_TIMES, shell::SomeIfFound(pool)};
        ui::UIExtension::OpenUI(ui::EUIFormId::UIStoreOpenChestForm, ui::FormData(chest));
    });
}

void UILottoAwardUp::Init(StoreOpenChestData chest) {
    _storeOpenChestData = std::move(chest);
    shell::CustomGameEntry::Get<shell::SoundManager>()->PlaySound(shell::BusinessConstants::SoundId::Effect::GetReward);
    // With the default limit, 16 awards use the fixed list and 17 the scrolling one.
    const bool scrolls = std::ssize(_storeOpenChestData.Awards) > m_FixedItemCount;
    m_EffectTf->SetActive(true);
    m_FixHeightTf->SetActive(scrolls);
    m_DynHeightTf->SetActive(!scrolls);
    ui::Creator::CreateDefaultItemList(_storeOpenChestData.Awards, scrolls ? m_FixHeightList : m_DynHeightList);

    ui::SetShown(m_RegainBtn, _storeOpenChestData.IsRegain);
    // Without a pool there is no price to show, and OnClickRefresh would only log an error.
    if (_storeOpenChestData.LottoConfig.IsNone()) return;
    const auto [itemId, amount] = GetRegainCost(*_storeOpenChestData.LottoConfig.Value());
    DataUtil::SetItemIcon(itemId, m_CostImage);
    ui::SetText(m_CostTmp, Util::FormatInt(amount));
}

void UILottoAwardUp::OnClickClose() {
    ui::UIExtension::CloseUI(ui::EUIFormId::UIStoreOpenChestForm);
}

void UILottoAwardUp::OnClickRefresh() {
    const config::LottoConfig* pool = _storeOpenChestData.LottoConfig.Value();
    if (!pool) return startup::Logger::Error("OnClickRefresh error");
    // Worked out again rather than kept from Init, since the player's tickets may have changed in
    // the meantime.
    const auto [itemId, amount] = GetRegainCost(*pool);
    if (!DataUtil::CheckIsShortage(itemId, amount)) DrawFromChest(*pool, MAX_DRAW_TIMES, false);
}

void UIStoreOpenChestForm::OnOpen(const base::Any& userData) {
    UIFixBaseForm::OnOpen(userData);
    Show(userData);
}

void UIStoreOpenChestForm::OnRefocus(const base::Any& userData) {
    UIFixBaseForm::OnRefocus(userData);
    Show(userData);
}

void UIStoreOpenChestForm::OnClose(bool isShutdown, const base::Any& userData) {
    UIFixBaseForm::OnClose(isShutdown, userData);
    m_opening.Restart();
}

void UIStoreOpenChestForm::Show(const base::Any& userData) {
    const ui::UIFormDataPtr envelope = userData.Shared<ui::UIFormData>();
    const auto chest = envelope ? envelope->UserData.TryAs<StoreOpenChestData>() : std::nullopt;
    // User data without a chest replays the one already held; if there is none, RefreshData closes
    // the form.
    RefreshData(chest ? chest : _storeOpenChestData);
}

void UIStoreOpenChestForm::RefreshData(std::optional<StoreOpenChestData> chest) {
    // Comes before the chest is replaced, because SetAnimation reads _storeOpenChestData again
    // after its delays and mustn't carry on with another chest's data.
    m_opening.Restart();
    m_Trans_AwardPopUp->SetActive(false);
    ui::SetShown(m_ItemList_award, false);
    _storeOpenChestData = std::move(chest);
    if (!_storeOpenChestData) return Close();
    SetAnimation(m_opening);
}

base::Task<> UIStoreOpenChestForm::SetAnimation(base::Owner /*opening*/) {
    engine::Animator* chest = m_Trans_sp->GetComponent<engine::Animator>();
    co_await Util::SetSkeletonDataAsset(chest, _storeOpenChestData->ChestAnimName, "idle");
    co_await engine::Time::Delay(0.5f);
    Util::PlaySkeletonGraphicAnimation(chest, "open", false);
    // Waits for the length of the "open" clip, so that "open_idle" doesn't cut it short.
    co_await engine::Time::Delay(Util::GetAnimationDuration(chest, "open").first);
    Util::PlaySkeletonGraphicAnimation(chest, "open_idle", true);
    SpawnItem();
    co_await engine::Time::Delay(1);
    // Empties the spilled list before the popup shows the same awards, which would otherwise
    // appear twice.
    ui::Creator::CreateDefaultItemList({}, m_ItemList_award);
    m_Trans_AwardPopUp->SetActive(true);
    m_Trans_AwardPopUp->GetComponent<UILottoAwardUp>()->Init(*_storeOpenChestData);
}

void UIStoreOpenChestForm::SpawnItem() {
    // RefreshData hid this list at the start of the opening.
    ui::SetShown(m_ItemList_award, true);
    ui::Creator::CreateDefaultItemList(_storeOpenChestData->Awards, m_ItemList_award);
}

} // namespace screens
