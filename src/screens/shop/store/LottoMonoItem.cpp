/*
 * Fills a chest's cell from its pool and runs its draws. ShowCosts works out the item and price
 * for one draw and for ten, shows them and keeps them in the fields that the paid buttons check
 * before drawing. Paid and free draws alike end in DrawFromChest; those that go by way of
 * DrawLotto also play the opening animation.
 */
#include "screens/shop/store/LottoMonoItem.h"

#include "config/content/MarketTables.h"
#include "config/loading/GameTables.h"
#include "engine/animation/Animator.h"
#include "platform/sdk/SDKManager.h"
#include "screens/shop/store/UIStoreOpenChestForm.h"
#include "shell/data/DataUtil.h"
#include "shell/registry/CustomGameEntry.h"
#include "shell/util/AnimationUtil.h"
#include "shell/util/Util.h"
#include "ui/Controls.h"
#include "ui/item/Creator.h"

namespace screens {

namespace DataUtil = shell::DataUtil;
using shell::Util::FormatInt;

void LottoMonoItem::Init(std::shared_ptr<LottoMonoData> pool) {
    // The cell already holds the new record when the old one is released.
    ui::Creator::Release(std::exchange(_itemData, std::move(pool)));
    if (Pool()) ShowView(*Pool());
}

void LottoMonoItem::ShowView(const config::LottoConfig& pool) {
    ui::SetShown(m_FreeBtn, !DataUtil::IsAdLimited(pool.AdvertisementId, pool.AdvertisementTimes));
    ShowCosts(pool);
    ui::SetText(m_DescTmp1, pool.Des1);
    ui::SetText(m_DescTmp2, pool.Des2);
    ui::SetText(m_DescTmp3, pool.Des3);
    m_DescTmp3->color = shell::Util::GetQualityColor(pool.MinimumQuality);
    ui::SetText(m_RemainsTimeTmp, DataUtil::LottoRemainTimes(pool.Id));
    shell::Util::SetSkeletonDataAsset(m_BoxSp, pool.Icon, "idle");

    using ui::UtilExtensionsSetSprite::SetSpriteInUISprites;
    SetSpriteInUISprites(m_IconBgImg, ui::EAtlasCollection::UIStore, pool.Bg);
    SetSpriteInUISprites(m_DesBgImg, ui::EAtlasCollection::UIStore, pool.Desbg);
    SetSpriteInUISprites(m_TitleImg, ui::EAtlasCollection::UIStore, pool.TitleIcon);
}

void LottoMonoItem::ShowCosts(const config::LottoConfig& pool) {
    const auto show = [&](DrawCost one, DrawCost ten) {
        // The click handlers test these fields for a shortage, so they have to match the labels.
        std::tie(_oneCostId, _oneCostPrice) = one;
        std::tie(_tenCostId, _tenCostPrice) = ten;
        ui::SetText(m_OneCostTmp, (_oneCostId == pool.ItemId ? "x" : "") + FormatInt(_oneCostPrice));
        ui::SetText(m_TenCostTmp, FormatInt(_tenCostPrice));
        ui::SetText(m_TenDrawTmp, base::Format("Draw {0} Times", MAX_DRAW_TIMES));
        DataUtil::SetItemIcon(_oneCostId, m_OneCostIconImg);
        DataUtil::SetItemIcon(_tenCostId, m_TenCostIconImg);
    };
    // The first callback prices both buttons in the pool's own item, so an ItemAmount of 2 shows
    // x2 and 20. The second asks TicketsOrJade for each size of draw by itself, so the two buttons
    // can ask for different items.
    config::Tb().TbLotto->CheckLottoCost(
        pool,
        [&](const auto&) { show({pool.ItemId, pool.ItemAmount}, {pool.ItemId, pool.ItemAmount * MAX_DRAW_TIMES}); },
        [&](const auto&) { show(TicketsOrJade(pool, ONE_DRAW_TIMES), TicketsOrJade(pool, MAX_DRAW_TIMES)); });
}

void LottoMonoItem::OnClickHelp() {
    ui::UIExtension::OpenUI(ui::EUIFormId::UIProbabilityForm, ui::FormData(Pool() ? Pool()->Id : 0));
}

void LottoMonoItem::OnClickFree() {
    const config::LottoConfig* pool = Pool();
    if (!pool) return;
    // The cell may show another pool, or be gone, by the time the ad is over. The draw is owed all the same.
    const auto draw = [pool, cell = base::Ref<LottoMonoItem>(this)] {
        // The comparison keeps a reused cell from drawing out of the pool it shows now instead of
        // the one the ad was watched for.
        if (cell && cell->Pool() == pool) return cell->DrawLotto(ONE_DRAW_TIMES, true);
        DrawFromChest(*pool, ONE_DRAW_TIMES, true);
    };
    shell::CustomGameEntry::SDKManager()->SDK()->PlayAd(pool->AdvertisementId, draw);
}

void LottoMonoItem::OnClickOne() {
    if (!DataUtil::CheckIsShortage(_oneCostId, _oneCostPrice)) DrawLotto(ONE_DRAW_TIMES, false);
}

void LottoMonoItem::OnClickTen() {
    if (!DataUtil::CheckIsShortage(_tenCostId, _tenCostPrice)) DrawLotto(MAX_DRAW_TIMES, false);
}

void LottoMonoItem::DrawLotto(int times, bool free) {
    if (!Pool()) return;
    // The prices are worked out afresh before the draw, but DrawFromChest gets only the pool, the
    // count and whether it is free.
    ShowCosts(*Pool());
    shell::Util::PlaySkeletonGraphicAnimation(m_BoxSp, "open", false);
    DrawFromChest(*Pool(), times, free);
}

} // namespace screens
