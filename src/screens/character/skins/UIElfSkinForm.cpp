/*
 * Shows the skins of one type with their skill and an animated figure. OnOpen settles the type and
 * the selected id but draws nothing; OnResume then calls the shared ShowView, which returns here
 * for the details and the list. The type decides three things: which skins are listed, how high
 * the figure stands and which screen follows on exit.
 */
#include "screens/character/skins/UIElfSkinForm.h"

#include "config/content/AvatarTables.h"
#include "engine/animation/Animator.h"
#include "playerdata/growth/AvatarTypeServerData.h"
#include "screens/character/Display.h"
#include "shell/util/AnimationUtil.h"
#include "ui/list/CustomLoopViews.h"

namespace screens {

using config::EAvatarType;

// One dot covers both cases, so the card itself does not tell whether the skin can be activated or
// starred.
void ElfSkinItem::ShowMarks(int quality, bool canActivate, bool canStarUp) {
    SetQualitySprite(m_BgImg, QualityPrefix::UIElfForm, quality);
    SetShown(m_RedPointObj, canActivate || canStarUp);
}

void UIElfSkinForm::OnOpen(const base::Any& userData) {
    UIFixBaseForm::OnOpen(userData);
    if (GetUIFormData() && GetUIFormData()->UserData.HasValue()) {
        const auto name = UserData<std::string>();
        // Text is tried first and parsed as the name of a type; otherwise the value must be the
        // enum itself. The text "spirit_skin" and the value EAvatarType::spirit_skin give the same
        // result. Both ways can come back empty, and then the form closes before m_AvatarType is
        // touched.
        const auto type = name ? base::ParseEnum<EAvatarType>(*name) : UserData<EAvatarType>();
        if (!type) return CloseWithError(this, "Can not parse uiFormData.UserData to TbAvatar.EAvatarType");
        m_AvatarType = *type;
    }
    // Comes after the type is set, since Skins() looks up by m_AvatarType. The line below and
    // ShowSkin use the result without a check.
    if (!Skins()) return CloseWithError(this, "_server or _serverSpiritAvatar is null");
    CurSelectAvatarId = Skins()->GetCurAvatarId();
}

void UIElfSkinForm::OnResume() {
    UIFixBaseForm::OnResume();
    ShowView();
}

void UIElfSkinForm::ShowSkin(const config::AvatarConfig& skin, bool isOwned) {
    SetText(m_TxtM_title, skin.SkinName);
    // The skill is hidden for the default skin once it is owned; while locked, even that skin
    // shows it.
    SetShown(m_Trans_skillItem, !isOwned || !Skins()->IsDefaultSkin(skin.AvatarId));
    ui::SetSpriteByName(m_Img_Skill, skin.SkillIcon);
    SetText(m_TxtM_skillName, base::Format("{0} Lv. {1}", skin.SkillName, skin.SkillLevel));
    SetText(m_TxtM_skillStatus, isOwned ? "Skill Already Obtained" : "Unlock to Obtain Skill");
    // A figure stands on its origin, and an elf hovers round it.
    m_Trans_ElfSpine->SetAnchoredPosition({0, m_AvatarType == EAvatarType::spirit_skin ? 130 : 0});
    shell::Util::SetSkeletonDataAsset(m_Trans_ElfSpine->GetComponent<engine::Animator>(),
                                      Skins()->GetAvatarSpine(skin.AvatarId), "idle");
}

void UIElfSkinForm::SpawnItem(int selectedIndex) {
    // A picked card redraws in place through the callback that an earlier Show gave the list, and
    // so keeps the scroll position.
    if (selectedIndex == kKeepScroll) return m_CListS_view->SetCountInPlace(static_cast<int>(_allSkinIds.size()));
    m_CListS_view->Show<ElfSkinItem>(static_cast<int>(_allSkinIds.size()), this,
                                     [this](ElfSkinItem& cell, int index) { cell.Init(_allSkinIds.at(index), *this); });
    m_CListS_view->ScrollTo(selectedIndex);
}

void UIElfSkinForm::Btn_ActiveResItemEvent() {
    if (_curSkinConfig) shell::DataUtil::OpenItemDetail(_curSkinConfig->UpgradeItemCost);
}

void UIElfSkinForm::OnShowSkillTip() {
    if (_curSkinConfig) OpenBubbleTip(_curSkinConfig->SkillDescribe, m_Img_Skill->GetNode(), 70);
}

// Two types lead on to a screen of their own; with another type the form just closes.
void UIElfSkinForm::Btn_ExitEvent() {
    Close();
    if (m_AvatarType == EAvatarType::character_skin) OpenForm(EUIFormId::UICharacterForm);
    if (m_AvatarType == EAvatarType::spirit_skin) OpenForm(EUIFormId::UIElfForm);
}

} // namespace screens
