/*
 * Keeps one counter in step with the player's data. Init settles which events concern the item and
 * subscribes to them; they carry the news, while Refresh reads the amount afresh from the server
 * data. Stamina goes its own way through ShowEnergy and ShowCountdown. Disabling the item drops
 * its subscriptions and only Init makes new ones, so a counter that is enabled again needs another
 * Init.
 */
#include "screens/hall/ResItem.h"

#include "server/reddot/EventTypes.h"
#include "server/routing/ItemServerData.h"
#include "server/routing/MainSceneData.h"
#include "server/routing/MainServerData.h"
#include "shell/constants/EAllianceParamsId.h"
#include "shell/data/DataUtil.h"
#include "shell/time/TimeUtils.h"
#include "shell/util/TableUtil.h"
#include "shell/util/Util.h"
#include "startup/runtime/EventName.h"
#include "startup/runtime/MessengerInfo.h"
#include "ui/Controls.h"

namespace screens {
namespace {

using shell::EResourceId;
using shell::TableUtil::RealEnergyMaxLimit;
using shell::Util::FormatInt;

constexpr int kEnergy = static_cast<int>(EResourceId::Energy);
constexpr int kExp = static_cast<int>(EResourceId::Exp);
constexpr int kMinutesAndSeconds = 5;

template <class Ids>
bool IsMember(int itemId) {
    return std::ranges::count(base::EnumValues<Ids>(), Ids(itemId)) > 0;
}

} // namespace

// Alliance parameters are tested first, so they would win for an id found in both enumerations. An
// id in neither is an ordinary item.
ResItem::EResItemType ResItem::KindOf(int itemId) {
    using enum EResItemType;
    if (IsMember<shell::EAllianceParamsId>(itemId)) return AllianceParams;
    return IsMember<EResourceId>(itemId) ? Resource : Item;
}

void ResItem::OnCreate() {
    m_ResBtn->onClick.Add({this, &ResItem::OnClickRes});
}

ResItem& ResItem::Init(int itemId) {
    // Cleared before the id is looked at, so a reused counter no longer hears of its former item.
    // With id 0 it stays without subscriptions, and what it last showed is left untouched.
    m_subscriptions.Clear();
    m_ResId = itemId;
    if (itemId == 0) return *this;
    _resItemType = KindOf(itemId);
    const std::string amountEvent = server::ItemAmountEvent(itemId);
    const std::string attrName =
        _resItemType == EResItemType::Resource ? "main#" + base::EnumDescription(EResourceId(itemId)) : amountEvent;
    m_subscriptions.Add(attrName, {this, &ResItem::OnChangedRefresh});
    // The field's event comes only with some of the replies that change it; every block that holds an amount sends
    // this one whenever it changes.
    if (attrName != amountEvent) m_subscriptions.Add(amountEvent, {this, &ResItem::OnChangedRefresh});
    if (itemId == kEnergy) {
        m_subscriptions.Add(server::EFirstType::Attribute, {this, &ResItem::ShowEnergy});
        // Carries the seconds left, so only the time is redrawn, not the amount.
        m_subscriptions.Add(startup::ATolvEventName::EVENT_ENERGY_UPDATE,
                            {this, [this](const base::Any& sender) {
                                 ShowCountdown(sender.As<std::shared_ptr<startup::MessengerInfo>>()->intValue1);
                             }});
    }
    Refresh();
    return *this;
}

ResItem& ResItem::SetClickRes(base::Action<> onClick) {
    _onClickAction = std::move(onClick);
    return *this;
}

ResItem& ResItem::SetAdd(bool hidden) {
    m_AddGo->SetActive(!hidden);
    return *this;
}

void ResItem::Refresh() {
    shell::DataUtil::SetItemIcon(m_ResId, m_ResIconImg);
    // Hidden first for every item, so a counter that showed stamina before loses its countdown;
    // ShowEnergy brings it back where needed. For experience only the icon is set and the number
    // is left alone.
    ui::SetShown(m_ResRefreshTmp, false);
    if (m_ResId == kEnergy)
        ShowEnergy();
    else if (m_ResId != kExp)
        ui::SetText(m_ResNumTmp, FormatInt(server::ItemServerData::ServerData().GetItemAmountById(m_ResId)));
}

void ResItem::ShowEnergy() {
    const int energy = server::Player().energy;
    ui::SetText(m_ResNumTmp, base::Format("{0}/{1}", FormatInt(energy), RealEnergyMaxLimit()));
    // At 29 of 30 the countdown shows; at 30 of 30, or above, it is hidden, though its text is
    // still set.
    ui::SetShown(m_ResRefreshTmp, energy < RealEnergyMaxLimit());
    const auto [now, nextPoint] = server::MainServerData::ServerData().GetEnergyUpdateTime();
    ShowCountdown(static_cast<int>(nextPoint - now));
}

void ResItem::ShowCountdown(int seconds) {
    // A next point that is already due gives a negative difference, shown as zero.
    ui::SetText(m_ResRefreshTmp, shell::TimeUtils::ToTimeString(std::max(seconds, 0), kMinutesAndSeconds));
}

void ResItem::OnClickRes() {
    if (m_ResId == 0) return;
    // An action from SetClickRes replaces everything below; setting an empty one restores the
    // usual tap. That tries the item's own source first and falls back to the store.
    if (_onClickAction) return _onClickAction();
    if (shell::DataUtil::OpenSourceOf(m_ResId)) return;
    // Over the store itself, opening it would change nothing: the item's detail says where it comes from.
    if (ui::UIExtension::HasUIForm(ui::EUIFormId::UIStoreForm)) return shell::DataUtil::OpenItemDetail(m_ResId);
    ui::UIExtension::OpenUI(ui::EUIFormId::UIStoreForm);
}

} // namespace screens
