#include "screens/hall/UITopBarForm.h"

#include "base/Context.h"
#include "battle/rules/events/BattleEvents.h"
#include "config/content/LevelTables.h"
#include "config/loading/GameTables.h"
#include "engine/widgets/Slider.h"
#include "framework/ui/UIComponent.h"
#include "playerdata/growth/AvatarServerData.h"
#include "screens/hall/ResItem.h"
#include "screens/hall/TopBarRule.h"
#include "server/records/Main.h"
#include "server/reddot/EventTypes.h"
#include "server/routing/MainSceneData.h"
#include "shell/constants/Enums.h"
#include "startup/launch/GameEntry.h"
#include "ui/Controls.h"
#include "ui/form/UIRoot.h"
#include "ui/widgets/FormButtons.h"

#include <optional>

namespace screens {
namespace {

using engine::Tween;

constexpr float kStripSlide = 150;
// From the red dot's place on a tab to the corner of the raised button: clear of its larger icon, and on screen on the
// last tab.
constexpr base::Vec2 kRaisedRedDotShift{14, 40};
// Stamina reads "current/maximum" where the others show one amount, so its counter takes the room that theirs leave:
// five figures of stamina stay whole at the smallest text. The club's currencies come in hundreds and thousands, and
// give up some of their width so that the widest gold and diamonds stay whole beside them, all four clear of the
// screen's left edge. The rest are as wide as the layout's counter.
constexpr float kCounterWidth = 190, kStaminaCounterWidth = 226, kClubCounterWidth = 166;

// A loading form takes no second request, so a form that comes to the front while the bar is still on its way would
// be left under the rule of the one that sent for it: the hall, when the hall reopens a screen over itself. The last
// such form is kept here, and the bar takes its rule when it opens.
struct UnservedRequest {
    std::optional<ui::EUIFormId> form;
};

float CounterWidth(int itemId) {
    if (itemId == static_cast<int>(shell::EResourceId::Energy)) return kStaminaCounterWidth;
    return ResItem::KindOf(itemId) == ResItem::EResItemType::AllianceParams ? kClubCounterWidth : kCounterWidth;
}

} // namespace

void BottomItem::OnCreate() {
    m_OpenBtn->onClick.Add({this, &BottomItem::OnClickOpenBtn});
    _redDot = GetNode()->FindDescendant("RedDot");
    if (_redDot) _redDotRest = _redDot->AnchoredPosition();
}

void BottomItem::OnClickOpenBtn() {
    ui::OpenFormByName(m_eUIFormIdName, m_EUISubFormId);
}

void BottomItem::RefreshSelectedState(ui::EUIFormId selected) {
    ui::SetShown(m_SelectedImage, selected == m_EUISubFormId);
    if (_redDot)
        _redDot->SetAnchoredPosition(selected == m_EUISubFormId ? _redDotRest + kRaisedRedDotShift : _redDotRest);
}

void UITopBarForm::SetTopBarAction() {
    ui::UIExtension::SetTopBarAction([](ui::EUIFormId form) {
        using namespace ui::UIExtension;
        if (form == ui::EUIFormId::UITopBarForm) return;
        const bool loading = UIManager().IsLoadingUIForm(GetAssetNameByUiFormId(ui::EUIFormId::UITopBarForm));
        base::Static<UnservedRequest>().form = loading ? std::optional(form) : std::nullopt;
        OpenUI(ui::EUIFormId::UITopBarForm, ui::FormData(form));
    });
}

void UITopBarForm::ClearTopBarAction() {
    ui::UIExtension::SetTopBarAction({});
    base::Static<UnservedRequest>().form.reset();
}

void UITopBarForm::SetSelectedInBottom(ui::EUIFormId form) {
    const ui::UIFormInfo* info = ui::ConstantUI::GetUIFormInfo(form);
    const auto* bar = ui::UIExtension::GetUI<UITopBarForm>(ui::EUIFormId::UITopBarForm);
    if (!bar || !info || info->UIGroupName != ui::EUIGroupName::Panel) return;
    for (const auto& [id, tab] : bar->_bottomItemsDic)
        tab->RefreshSelectedState(form);
}

void UITopBarForm::OnInit(const base::Any& userData) {
    UIFixBaseForm::OnInit(userData);
    for (BottomItem* tab : m_Trans_Bottom->GetComponentsInChildren<BottomItem>())
        _bottomItemsDic.emplace(tab->EUIFormId(), tab);
    m_Trans_Top_OriginPos = m_Trans_Top->LocalPosition();
    m_Trans_Bottom_OriginPos = m_Trans_Bottom->LocalPosition();
}

void UITopBarForm::OnOpen(const base::Any& userData) {
    UIFixBaseForm::OnOpen(userData);
    SetUserData(userData);
    if (const auto later = std::exchange(base::Static<UnservedRequest>().form, std::nullopt)) {
        _cuEuiFormId = *later;
        SetRuleType();
    }
    // The form marked its tab while the bar was still on its way.
    if (_bottomItemsDic.contains(_cuEuiFormId)) SetSelectedInBottom(_cuEuiFormId);
}

void UITopBarForm::OnRefocus(const base::Any& userData) {
    UIFixBaseForm::OnRefocus(userData);
    SetUserData(userData);
}

void UITopBarForm::OnClose(bool isShutdown, const base::Any& userData) {
    UIFixBaseForm::OnClose(isShutdown, userData);
    if (!isShutdown) OnEnterBattleFadeAnimEnd();
}

void UITopBarForm::OnRegisterEvent() {
    using server::ESecondType;
    Listen(base::EnumDescription(ESecondType::MainSubName), {this, &UITopBarForm::OnRefreshName});
    Listen(server::EFirstType::AvatarWear, {this, &UITopBarForm::OnRefreshName});
    Listen(base::EnumDescription(ESecondType::MainSubLevel), {this, &UITopBarForm::OnRefreshLevelAndExp});
    Listen(base::EnumDescription(ESecondType::MainSubExp), {this, &UITopBarForm::OnRefreshLevelAndExp});
    framework::EventComponent& events = *startup::GameEntry::Event();
    events.Subscribe<battle::EnterBattleFadeAnimStartEvent>(
        {Showing(), this, &UITopBarForm::OnEnterBattleFadeAnimStart});
    events.Subscribe<battle::EnterBattleFadeAnimEndEvent>({Showing(), this, &UITopBarForm::OnEnterBattleFadeAnimEnd});
}

void UITopBarForm::SetUserData(const base::Any& userData) {
    const ui::UIFormDataPtr envelope = userData.Shared<ui::UIFormData>();
    if (!envelope || !envelope->UserData.Is<ui::EUIFormId>()) return;
    _cuEuiFormId = envelope->UserData.As<ui::EUIFormId>();
    SetRuleType();
}

void UITopBarForm::SetRuleType() {
    TopBarRuleConfig& rules = base::Static<TopBarRuleConfig>();
    rules.RuleType = _cuEuiFormId;
    const TopBarRule rule = rules.Rule();
    m_Trans_Head->SetActive(rule.IsUser);
    m_Trans_Bottom->SetActive(rule.IsBottom);
    ui::SetShown(m_ItemList_Common, !rule.ResIds.empty());
    if (!rule.ResIds.empty()) ShowUser();
    SpawnResItems(rule.ResIds);
}

void UITopBarForm::ShowUser() {
    OnRefreshName();
    OnRefreshLevelAndExp();
}

void UITopBarForm::SpawnResItems(const std::vector<int>& itemIds) {
    std::vector<ui::CommonItemDataPtr> counters;
    for (const int itemId : itemIds) {
        counters.push_back(ui::CommonItemData::Create(itemId));
        counters.back()->OnBindDataAction = [itemId](int, ui::CommonItem* row) {
            engine::Node& counter = *row->GetNode();
            counter.SetSizeDelta({CounterWidth(itemId), counter.SizeDelta().y});
            base::Deref(row->GetComponent<ResItem>()).Init(itemId);
        };
    }
    m_ItemList_Common->ApplyData(std::move(counters));
}

void UITopBarForm::OnRefreshName() {
    using playerdata::AvatarServerData;
    ui::SetText(m_TxtM_Name, server::Player().name);
    ui::SetAvatarHead(m_Img_head, AvatarServerData::GetCurAvatarId(config::EAvatarType::head_icon));
    ui::SetAvatarHeadFrame(m_Img_headBg, AvatarServerData::GetCurAvatarId(config::EAvatarType::head_frame));
}

void UITopBarForm::OnRefreshLevelAndExp() {
    const server::Main& player = server::Player();
    const config::LevelConfig* level = config::Tb().TbLevel->GetOrDefault(player.level);
    if (!level) return;
    ui::SetText(m_TxtM_lv, player.level);
    ui::SetText(m_TxtM_progress, player.exp);
    m_Slider_lv->SetValue(static_cast<float>(player.exp) / static_cast<float>(level->ExpRequire));
}

void UITopBarForm::OnEnterBattleFadeAnimStart() {
    constexpr float time = battle::EnterBattleFadeAnimStartEvent::FadeTime;
    Tween::LocalMoveY(m_Trans_Top, m_Trans_Top_OriginPos.y + kStripSlide, time);
    Tween::LocalMoveY(m_Trans_Bottom, m_Trans_Bottom_OriginPos.y - kStripSlide, time);
}

void UITopBarForm::OnEnterBattleFadeAnimEnd() {
    Tween::KillAllOf(m_Trans_Top);
    Tween::KillAllOf(m_Trans_Bottom);
    m_Trans_Top->SetLocalPosition(m_Trans_Top_OriginPos);
    m_Trans_Bottom->SetLocalPosition(m_Trans_Bottom_OriginPos);
}

} // namespace screens
