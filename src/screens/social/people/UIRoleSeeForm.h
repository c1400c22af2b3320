// A player's profile, opened with the player's id: figure, worn equipment and weapons.
#pragma once

#include "base/Json.h"
#include "server/records/AvatarRecords.h"
#include "server/records/GrowthRecords.h"
#include "server/records/ItemRecords.h"
#include "ui/form/UIFixBaseForm.h"

namespace config {
struct WeaponConfig;
}

namespace ui {
class UICharacterComp;
}

namespace screens {

// The reply of "view_user".
struct RoleSeeData {
    int user_id = 0;
    server::AttributeAvatar avatar;
    int grade = 0;
    std::string name;
    int id = 0;
    int worshiped_times = 0;
    int level = 0;
    std::string alliance_name;
    int alliance_position = 0;
    server::Records<server::Equipment> equipment;
    server::Records<server::EquipmentCell> equipment_cell;
    server::Records<server::Weapon> weapon;
    VORLEK_FIELDS(user_id, avatar, grade, name, id, worshiped_times, level, alliance_name, alliance_position, equipment,
                  equipment_cell, weapon)

    // Null if there is none of that class.
    std::shared_ptr<server::EquipmentCell> GetEquipmentCell(int equipmentClass) const;
};

struct RoleSeeWeaponItemData {
    explicit RoleSeeWeaponItemData(const server::Weapon& weapon);

    int WeaponId;
    const config::WeaponConfig* WeaponConfig;
    int Level;
    int Star;
    std::string TypeIcon, Icon, QualityBg;
};

class RoleSeeWeaponItem : public engine::Component {
    VORLEK_COMPONENT(RoleSeeWeaponItem, engine::Component);

public:
    VORLEK_CONTROLS((engine::Image, m_QualityBg), (engine::Image, m_TypeIcon), (engine::Image, m_Icon),
                    (engine::Label, m_TxtLevel));
    std::vector<base::Ref<engine::Node>> m_StartGos;
    VORLEK_PROPERTIES(m_StartGos);

    void BindData(const RoleSeeWeaponItemData& data);
};

class UIRoleSeeForm : public ui::UIFixBaseForm {
    VORLEK_COMPONENT(UIRoleSeeForm, ui::UIFixBaseForm);

public:
    VORLEK_CONTROLS(m_Btn_Close, m_Img_Head, m_Img_Frame, m_TxtM_Name, m_TxtM_Level, m_TxtM_Grade,
                    (ui::CommonItemList, m_EquipmentList), (ui::UICharacterComp, _uiCharacterComp),
                    (ui::CustomLoopGridViewExt, m_weaponList));
    VORLEK_CLICKS(Btn_CloseEvent, Btn_ZanEvent);
    // The equipment stands in two columns, either side of the figure.
    float startLeftX = -224, startRightX = 220, startY = 228, margin = 130;
    VORLEK_PROPERTIES(startLeftX, startRightX, startY, margin);

protected:
    void OnOpen(const base::Any& userData) override;

private:
    void Refresh();
    void OnProfileArrived(const base::Json& data);
    void ShowBasicInfo();
    // `listed` is the reply's own list, where a null keeps a place empty. False if a piece lacks its cell.
    bool ShowEquipment(const base::Json& listed);
    void OnSelectEquipment(int index);

    int _userId = -1;
    RoleSeeData _roleSeeData;
};

} // namespace screens
