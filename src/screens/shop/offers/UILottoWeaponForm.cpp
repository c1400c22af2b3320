/*
 * Runs the weapon lottery and the sheet that lists its odds and prizes. Opening the lottery finds
 * the pool, and ShowView then works out the prices that DrawLotto later charges by. A draw checks
 * the player's means unless it is free, covers the form, redraws it and sends the request; the
 * answer goes to SetAnimation, which plays the machine and then shows the awards. ShowView also
 * runs on the SuperLotto event, so it has to bear being repeated. The odds sheet looks up the same
 * pool for itself and shares no state with the lottery.
 */
#include "screens/shop/offers/UILottoWeaponForm.h"

#include "config/content/ItemTables.h"
#include "config/content/MarketTables.h"
#include "config/global/AttributeTables.h"
#include "engine/animation/Animator.h"
#include "engine/time/Time.h"
#include "engine/tween/Tween.h"
#include "framework/localization/LocalizationComponent.h"
#include "playerdata/social/AdvertisementServerData.h"
#include "screens/character/guides/UISpriteGuideForm.h"
#include "screens/hall/activities/Support.h"
#include "screens/shop/store/UIStoreOpenChestForm.h"
#include "shell/util/AnimationUtil.h"
#include "shell/util/SceneUtil.h"
#include "shell/util/TableUtil.h"
#include "shell/util/Util.h"
#include "startup/runtime/Logger.h"
#include "ui/item/ItemMono.h"
#include "ui/list/CustomLoopViews.h"

namespace screens {
namespace {

using namespace support;
using engine::Tween;

// If there are several weapon pools, the first one is used. Null means there is none, and both
// forms close on it.
const config::LottoConfig* FindPool() {
    const auto& pools = Tb().TbLotto->GetLottoConfigs(config::LottoType::Weapon);
    if (!pools.empty()) return pools.front();
    startup::Logger::Error("Can not find lotto weapon config.");
    return nullptr;
}

void Wobble(engine::Node* icon) {
    // ShowView calls this again and again, and these tweens loop forever, so the old ones must go
    // first. Scale and rotation are reset too, or the new tweens would start from wherever the old
    // ones stopped.
    Tween::KillAllOf(icon);
    icon->SetLocalScale(1);
    icon->SetLocalRotation(0);
    for (const Tween& tween : {Tween::Scale(icon, 1.05f, 0.5f), Tween::Rotate(icon, 30, 0.3f).SetDelay(0.2f)})
        tween.SetEase(engine::Ease::InOutSine).SetLoops(Tween::kForever, engine::LoopType::Yoyo);
}

void ShowPrice(std::pair<int, int> price, engine::Image* icon, engine::Label* amount) {
    // Item id 0 stands for no price, and the icon and the amount stay as they were.
    if (price.first == 0) return;
    DataUtil::SetItemIcon(price.first, icon);
    SetText(amount, shell::Util::FormatInt(price.second));
}

} // namespace

void UILottoWeaponForm::OnOpen(const base::Any& userData) {
    UIFixBaseForm::OnOpen(userData);
    m_Ske_Machine->Play("loop", true);
    _lottoConfig = FindPool();
    // Without a pool there is nothing to draw from, so the form closes instead of showing an empty
    // machine.
    _lottoConfig ? ShowView() : Close();
}

void UILottoWeaponForm::OnResume() {
    UIFixBaseForm::OnResume();
    // A cover left up by an earlier draw would otherwise still be there on return.
    SetShown(m_Trans_Lottoing, false);
}

void UILottoWeaponForm::OnRegisterEvent() {
    Listen(EFirstType::SuperLotto, {this, &UILottoWeaponForm::ShowView});
}

void UILottoWeaponForm::ShowView() {
    // The event can call this too, so the pool is checked here and not only in OnOpen.
    if (!_lottoConfig) return;
    const config::LottoConfig& pool = *_lottoConfig;
    for (engine::Node* icon : m_IconTfs)
        Wobble(icon);

    SetShown(m_Btn_free, !DataUtil::IsAdLimited(pool.AdvertisementId, pool.AdvertisementTimes));
    const auto& ads = Block<playerdata::AdvertisementServerData>();
    SetText(m_TxtM_free, Format("Free: {0}", ads.GetRemainedTime(pool.AdvertisementId, pool.AdvertisementTimes)));

    // Both callbacks fill the same two members and differ only in the currency. They capture by
    // reference and the prices are shown right after, so this relies on the callback running
    // before the call returns. With an ItemAmount of 3, the first one sets 3 for one draw and 30
    // for ten.
    Tb().TbLotto->CheckLottoCost(
        pool,
        [&](const config::LottoConfig&) {
            _oneCostPrice = {pool.ItemId, pool.ItemAmount};
            _tenCostPrice = {pool.ItemId, pool.ItemAmount * MAX_DRAW_TIMES};
        },
        [&](const config::LottoConfig&) {
            _oneCostPrice = TicketsOrJade(pool, 1);
            _tenCostPrice = TicketsOrJade(pool, MAX_DRAW_TIMES);
        });
    ShowPrice(_oneCostPrice, m_Img_OneCost, m_TxtM_OneCost);
    ShowPrice(_tenCostPrice, m_Img_TenCost, m_TxtM_TenCost);

    SetText(m_TxtM_Count, DataUtil::LottoRemainTimes(pool.Id));
    if (const auto* quality = Tb().QColor->GetOrDefault(pool.MinimumQuality))
        m_QualityText->SetQualityGradient(pool.MinimumQuality, framework::JoinWords(quality->Name, "Weapon"));
}

void UILottoWeaponForm::DrawLotto(int times, bool isFree) {
    if (!_lottoConfig) return;
    // Any count other than MAX_DRAW_TIMES is charged at the price of a single draw.
    const auto [itemId, amount] = times == MAX_DRAW_TIMES ? _tenCostPrice : _oneCostPrice;
    // This comes before the cover and the request, so a player who is short sees neither.
    if (!isFree && DataUtil::CheckIsShortage(itemId, amount)) return;
    // Not awaited, so the request goes out while the cover's delay is still running.
    CoverWhileDrawing();
    ShowView();
    Api().super_lotto(_lottoConfig->Id, times, isFree,
                      {this, [this](const base::Json& awards) { SetAnimation(awards); }});
}

// The cover lifts by itself, whatever becomes of the request.
base::Task<> UILottoWeaponForm::CoverWhileDrawing() {
    SetShown(m_Trans_Lottoing, true);
    co_await engine::Time::Delay(1);
    SetShown(m_Trans_Lottoing, false);
}

// The awards are taken by value because the coroutine uses them after a wait, when the caller's
// reference may be gone.
base::Task<> UILottoWeaponForm::SetAnimation(base::Json awards) {
    m_Ske_Machine->Play("open", false);
    // Half of the opening animation is played before the awards come up, and the machine then goes
    // back to its loop.
    co_await engine::Time::Delay(shell::Util::GetAnimationDuration(m_Ske_Machine, "open").first / 2);
    SetShown(m_Trans_Lottoing, false);
    m_Ske_Machine->Play("loop", true);
    DataUtil::OpenUIAward(awards, [] { UISpriteGuideForm::CheckToNextStep(); });
}

void UILottoWeaponForm::Btn_OneEvent() {
    UISpriteGuideForm::HideGuideContent();
    DrawLotto(1, false);
}

void UILottoWeaponForm::Btn_TenEvent() {
    DrawLotto(MAX_DRAW_TIMES, false);
}

void UILottoWeaponForm::Btn_freeEvent() {
    // The draw is the ad's callback, so it is marked free and skips the shortage check.
    if (_lottoConfig) PlayAd(_lottoConfig->AdvertisementId, {this, [this] { DrawLotto(1, true); }});
}

void UILottoWeaponForm::Btn_probalityEvent() {
    ui::UIExtension::OpenUI(EUIFormId::UILottoWeaponProbabilityForm);
}

void UILottoWeaponForm::Btn_helpEvent() {
    startup::Logger::Debug("Help Feature Not Yet Implemented");
}

void UILottoWeaponForm::Btn_ExitEvent() {
    UISpriteGuideForm::CheckToNextStep();
    ui::UIExtension::OpenUI(EUIFormId::UIElfForm);
    Close();
}

void UILottoWeaponProbabilityForm::OnOpen(const base::Any& userData) {
    UIFixBaseForm::OnOpen(userData);
    const config::LottoConfig* pool = FindPool();
    if (!pool) return Close();

    const auto odds = shell::TableUtil::GetLottoQualityInfos(*pool);
    shell::UtilsExtension::SpawnChildren(
        m_Trans_ProbabilityLayout, m_Trans_TextItem, static_cast<int>(odds.size()), [&](int i, engine::Node* row) {
            row->Find("qualityName")
                ->GetComponent<ui::QualityFontTMP>()
                ->SetQualityGradient(odds[i].quality, odds[i].name + ":");
            // The weight is a fraction of 1, so 0.025 is shown as 2.50%.
            SetText(row->Find("probality")->GetComponent<engine::Label>(), Format("{0:0.00}%", odds[i].weight * 100));
        });

    _items = base::FromJson<std::vector<int>>(base::ParseJson(pool->Items));
    // Best quality first; the sort is stable, so items of equal quality keep the order of the
    // table.
    std::ranges::stable_sort(_items, std::greater(), [](int id) { return Tb().TbItem->Get(id).ItemQuality; });
    // The grid fills its slots through this callback, which reads _items by index. That is why the
    // list is a member and not a local.
    m_CGridS_weapon->Show<ui::ItemMono>(static_cast<int>(_items.size()), this,
                                        [this](ui::ItemMono& slot, int index) { slot.Show(_items[index], 0); });
}

void UILottoWeaponProbabilityForm::Btn_CloseEvent() {
    Close();
}

} // namespace screens
