// The handbook of enemies, with a reward for each one met, and the page about one of them.
#pragma once

#include "base/Json.h"
#include "engine/render/Sprite.h"
#include "shell/constants/BusinessConstants.h"
#include "shell/constants/Enums.h"
#include "ui/form/UIFixBaseForm.h"
#include "ui/list/CommonItem.h"

namespace config {
struct HandbookConfig;
}
namespace server {
struct Task;
}

namespace screens {

// A snapshot of one entry, taken when it is built. Later progress shows up only in a newly built
// entry, which is why Refresh makes the whole list again.
struct HandBookItemData {
    using EHandBookStatus = shell::BusinessConstants::EHandBookStatus;

    HandBookItemData() = default;
    // `claims` is the task record that lists the rewards taken, or null.
    HandBookItemData(const config::HandbookConfig* row, const server::Task* claims) : Config(row) {
        // Config is already set by the initializer list, and CheckStatus depends on it.
        CheckStatus(claims);
    }

    void CheckStatus(const server::Task* claims);

    const config::HandbookConfig* Config = nullptr;
    // CheckStatus never sets this back to Progressing; it relies on this starting value for locked
    // entries.
    EHandBookStatus Status = EHandBookStatus::Progressing;
};

class HandBookItem : public ui::DataItem<HandBookItemData> {
    VORLEK_COMPONENT(HandBookItem, ui::CommonItem);

public:
    VORLEK_CONTROLS((engine::Image, _icon), (engine::Image, _iconbg), (engine::Label, _name), (engine::Node, _redDotGo),
                    (engine::Node, _nocontentGo));
    // The tints of a locked and an unlocked icon: black at 0.7 opacity hides the picture's
    // colours, white leaves them alone.
    base::Color _transParentIcon{0, 0, 0, 0.7f}, _normalIcon{1, 1, 1, 1};
    VORLEK_PROPERTIES(_transParentIcon, _normalIcon);

    void ShowByData() override;
    void Select(bool selected) override;
    static void GetAwardCallback(const base::Json& awards);
};

class UIHandBookForm : public ui::UIFixBaseForm {
    VORLEK_COMPONENT(UIHandBookForm, ui::UIFixBaseForm);

public:
    VORLEK_CONTROLS(m_Btn_close, m_Btn_Normal, m_Btn_Elite, m_Btn_Boss, m_Trans_NormalTask, m_ItemList_HandBook);
    VORLEK_CLICKS(Btn_closeEvent, Btn_NormalEvent, Btn_EliteEvent, Btn_BossEvent);
    engine::SpritePtr _tabNormalSprite, _tabSelectedSprite;
    VORLEK_PROPERTIES(_tabNormalSprite, _tabSelectedSprite);

protected:
    void OnOpen(const base::Any& userData) override;
    void OnRegisterEvent() override;

private:
    // Keeps the player on the current tab when a reward has been taken.
    void OnRefreshUI() { Refresh(_selectedTab); }
    void Refresh(shell::EEnemyType type);
    void SetButtonMove(shell::EEnemyType type);

    // Written by Refresh, so opening the same form object again starts from the tab last viewed.
    shell::EEnemyType _selectedTab = shell::EEnemyType::Normal;
};

// Its user data is a const config::HandbookConfig*.
class UIEnemyDetailForm : public ui::UIFixBaseForm {
    VORLEK_COMPONENT(UIEnemyDetailForm, ui::UIFixBaseForm);

public:
    VORLEK_CONTROLS(m_Img_enemyIcon, m_TxtM_enemyName, m_TxtM_enemyDes, m_Btn_close);
    VORLEK_CLICKS(Btn_closeEvent);

protected:
    void OnOpen(const base::Any& userData) override;

private:
    // A null row changes nothing on the page.
    void Refresh(const config::HandbookConfig* row);
};

} // namespace screens
