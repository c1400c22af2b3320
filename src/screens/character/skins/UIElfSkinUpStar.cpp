/*
 * Compares a skin's present star with the next one and sends the star-up. OnOpen copies the id and
 * type from the user data, and ShowView fetches the skins of that type, closes the form if the
 * skin is locked or has no row, and fills the left side from the current row and the right side
 * from the next. The button sends the command, and its callback shows a tip and closes the form.
 */
#include "screens/character/skins/UIElfSkinUpStar.h"

#include "config/content/AvatarTables.h"
#include "playerdata/growth/AvatarServerData.h"
#include "screens/character/Display.h"
#include "server/commands/WebApi.h"
#include "ui/item/Creator.h"

namespace screens {
namespace {

// Fills one side of the comparison. Both sides go through it, so they stay alike in format.
void ShowSkill(const config::AvatarConfig& skin, engine::Image* icon, engine::Label* level, engine::Label* effect) {
    ui::SetSpriteByName(icon, skin.SkillIcon);
    SetText(level, shell::Util::LevelText(skin.SkillLevel));
    SetText(effect, skin.SkillDescribe);
}

} // namespace

void UIElfSkinUpStar::OnOpen(const base::Any& userData) {
    UIFixBaseForm::OnOpen(userData);
    if (!GetUIFormData() || !GetUIFormData()->UserData.HasValue()) return CloseWithError(this, "uiFormData is null");
    const auto skin = UserData<SkinUpStarData>();
    if (!skin) return CloseWithError(this, "userData is not SkinUpStarData");
    _avatarId = skin->AvatarId;
    _avatarType = skin->AvatarType;
    ShowView();
}

void UIElfSkinUpStar::ShowView() {
    // Drops the amounts followed by an earlier draw before any of the returns below, so a form
    // that closes or shows the top star is no longer called back for them.
    m_amounts.Clear();
    _spiritSkinServer = server::Block<playerdata::AvatarServerData>().GetAvatarTypeServerData(_avatarType);
    if (!_spiritSkinServer || _spiritSkinServer->IsLock(_avatarId)) return Close();
    const config::AvatarConfig* current = _spiritSkinServer->GetAvatarConfigByServer(_avatarId);
    if (!current) return Close();
    // Blades have no skill, so their skill part is hidden and a skill level of 0 is accepted. For
    // the other types a level of 0 or less closes the form.
    const bool hasSkill = _avatarType != config::EAvatarType::blade_skin;
    if (hasSkill && current->SkillLevel <= 0) return CloseWithError(this, "技能Level配置错误");

    SetShown(m_Trans_SkillAttrLvItem, hasSkill);
    SetQualitySprite(m_Img_skinBg, QualityPrefix::ItemBg, current->Quality);
    ui::SetSpriteByName(m_Img_Skin, current->Icon);
    ShowStars(m_LUIStarComp, current->Star);
    // At the top there is no next row to compare, so both sides get the same stars, and the
    // skills, cost and red dot are not drawn.
    if (_spiritSkinServer->HasMaxLevel(_avatarId)) return ShowStars(m_RUIStarComp, current->Star);
    const config::AvatarConfig* next =
        _spiritSkinServer->AvatarTypeConfigData->GetNextAvatarConfig(_avatarId, current->Star);
    if (!next) return Logger::Error("未找到下一级皮肤配置");

    ShowStars(m_RUIStarComp, next->Star);
    if (hasSkill) {
        ShowSkill(*current, m_Img_leftSkill, m_TxtM_LeftSkillLv, m_TxtM_LeftSkillAttr);
        ShowSkill(*next, m_Img_rightSkill, m_TxtM_RightSkillLv, m_TxtM_RightSkillAttr);
    }
    // The cost shown is that of the next star's row. The materials of both rows are followed, as
    // the two rows may name different items, and a change in either redraws just the red dot.
    ui::Creator::CreateDefaultItemList({{next->UpgradeItemCost, next->UpgradeItemAmount}}, m_ItemList_cost);
    FollowAmounts(m_amounts, {current->UpgradeItemCost, next->UpgradeItemCost},
                  {this, &UIElfSkinUpStar::ShowStarUpDot});
    ShowStarUpDot();
}

void UIElfSkinUpStar::ShowStarUpDot() {
    if (_spiritSkinServer) ShowRedDot(m_Btn_StarUp, _spiritSkinServer->CanUpgrade(_avatarId));
}

// The level is checked again at the press, because it may have changed since the form was drawn.
// The form stays open until the callback OnStarred runs, so the tip about success is not shown on
// the press itself.
void UIElfSkinUpStar::Btn_StarUpEvent() {
    if (!_spiritSkinServer) return;
    if (_spiritSkinServer->HasMaxLevel(_avatarId)) return ui::UIExtension::OpenTips("Max Level");
    server::Api().avatar_break(_avatarType, _avatarId, {this, &UIElfSkinUpStar::OnStarred});
}

void UIElfSkinUpStar::OnStarred() {
    ui::UIExtension::OpenTips("Star Ascension Successful");
    Close();
}

void UIElfSkinUpStar::Btn_CloseEvent() {
    Close();
}

} // namespace screens
