// The developers' switches for a fight, and a panel that edits the hero and his weapons in place. It lives for the
// whole process. The game itself neither draws the panel nor turns a switch on.
#pragma once

#include "battle/rules/debug/DebugGui.h"
#include "framework/FrameworkComponent.h"

namespace battle {

class WeaponBase;

class CustomDebugComponent : public framework::FrameworkComponent {
public:
    static bool PlayerInvincible();
    static void SetPlayerInvincible(bool invincible);
    static bool IgnorePlayerEnemyCollision();
    static void SetIgnorePlayerEnemyCollision(bool ignore);

    // The panel's sections.
    static void OnGUIBattle(DebugControls panel);
    static void OnGUIPlayer(DebugControls panel);
    void OnGUIEquipment(DebugControls panel);
    static void OnGUIWeapon(DebugControls panel, WeaponBase& weapon);

    void AddGizmoBox(base::Vec2 center, base::Vec2 size);
    void AddGizmoLine(base::Vec3 start, base::Vec3 end);
    void DrawGizmos(IDebugGui& gui) const;

private:
    void AddNewEquipment() const;
    void AddNewCard() const;

    std::vector<base::Rect> _gizmoRectList;
    std::vector<std::pair<base::Vec3, base::Vec3>> _gizmoLineList;
    int _equipmentIndex = 0;
    std::string _inputEquipmentMergeId;
    std::string _inputCardId;
};

} // namespace battle
