/*
 * Draws the in-battle debug panels and applies their edits straight to the live run. Each draw
 * passes the current value to a control and writes back what it returns, so the panels keep little
 * state beyond the typed ids and the selected weapon. Changes to the lists of weapons or cards are
 * followed by RefreshWeapon, while edits to a weapon's own numbers go directly into its object.
 * The two player switches are static and shared, and the gizmo shapes are collected separately for
 * DrawGizmos.
 */
#include "battle/rules/debug/CustomDebugComponent.h"

#include "base/Format.h"
#include "base/Text.h"
#include "battle/entities/managers/EntityManagers.h"
#include "battle/entities/managers/PlayerManager.h"
#include "battle/entities/player/PlayerEntityLogic.h"
#include "battle/rules/data/BattleRoleData.h"
#include "battle/rules/data/WeaponBase.h"
#include "battle/rules/flow/BattleLogicManager.h"
#include "config/content/CardTables.h"
#include "config/content/WeaponTables.h"
#include "config/loading/GameTables.h"
#include "framework/BaseComponent.h"
#include "shell/constants/AttrName.h"
#include "shell/constants/Layer.h"
#include "shell/registry/CustomGameEntry.h"
#include "startup/launch/GameEntry.h"
#include "startup/runtime/Logger.h"

namespace battle {
namespace {

using namespace shell::BusinessConstants::AttrName;
using namespace WeaponSpecial;
using Kind = EquipmentIdType;

constexpr int kNoLimit = std::numeric_limits<int>::max();
constexpr int kIdLength = 6;

// Held in one shared instance, because the getters and setters are static and have no component to
// read from.
struct Switches {
    bool invincible = false;
    bool _ignorePlayerEnemyEnemyCollision = false;
};

// A slider or, without a maximum, a whole number with two buttons.
struct AttributeRow {
    std::optional<Kind> kind; // none for every weapon
    const char* name;
    const char* key;
    float min = 0, max = 0, reset = 0;
};

// A row that gives no range is a whole-number counter starting at 0. The Boomerang row sets just a
// minimum, so it is a counter as well, starting at 1.
constexpr AttributeRow kAttributeRows[] = {
    {{}, "Crit Rate", CritPercent, 0, 1, 0},
    {{}, "Extra Crit Damage", CritDamagePercent, 0, 2, 0},
    {{}, "Guaranteed Crit", CritPerRound},
    {{}, "Damage Increase to Same Target", AttackStack},
    {Kind::Durian, "Ricochet Count", Launch},
    {Kind::ZeusStaff, "Ricochet Count", Launch},
    {Kind::Grenade, "Poison AOE Radius", DrugAoe, 0.1f, 10, 5},
    {Kind::Musket, "Frost Jade AOE Radius", MusketAoe, 0.1f, 10, 1},
    {Kind::Boomerang, "Returning Attack Count", CyvletPerRound, 1},
    {Kind::Conductor, "Electromagnetic Damage", StormDamage},
    {Kind::Conductor, "Vulnerability Effect", StormInjuryPercent, 0.1f, 5, 1},
    {Kind::Axe, "AOERadius", AxeAoe, 0.1f, 10, 1},
    {Kind::FireAxe, "Explosive Lava Damage", Magma},
};

BattleLogicManager& Flow() {
    return *shell::CustomGameEntry::Get<BattleLogicManager>();
}

void Slide(DebugControls& panel, const char* name, Writeable<float>& value, float min, float max, float reset) {
    // This runs on every draw, but SetValue ignores an equal value, so listeners hear of it only
    // when the slider has moved.
    value.SetValue(panel.DebugFloatValueBySlider(name, value.Value(), min, max, reset));
}

void Count(DebugControls& panel, const char* name, Writeable<int>& value, int min) {
    value.SetValue(panel.DebugIntValue(name, value.Value(), min, kNoLimit));
}

// The text is stored back on each draw, so typing survives until the button is pressed. The press
// is returned after EndRow so that the row is closed before the caller acts.
bool AskForId(DebugControls& panel, std::string& text, const char* button) {
    panel.gui.BeginRow();
    text = panel.gui.TextField(text, kIdLength, DebugStyles::TextField);
    const bool pressed = panel.DebugButton(button);
    panel.gui.EndRow();
    return pressed;
}

} // namespace

bool CustomDebugComponent::PlayerInvincible() {
    return base::Static<Switches>().invincible;
}

void CustomDebugComponent::SetPlayerInvincible(bool invincible) {
    base::Static<Switches>().invincible = invincible;
}

bool CustomDebugComponent::IgnorePlayerEnemyCollision() {
    return base::Static<Switches>()._ignorePlayerEnemyEnemyCollision;
}

void CustomDebugComponent::SetIgnorePlayerEnemyCollision(bool ignore) {
    namespace Layer = shell::BusinessConstants::Layer;
    // The exchange stores the new setting and yields the old one, so the physics layers are
    // touched only on a real change, though the panel calls this on every draw.
    if (std::exchange(base::Static<Switches>()._ignorePlayerEnemyEnemyCollision, ignore) == ignore) return;
    // The engine is told whether the layers meet, which is the reverse of ignoring.
    engine::Physics::SetLayersMeet(Layer::Player(), Layer::Enemy(), !ignore);
}

void CustomDebugComponent::OnGUIBattle(DebugControls panel) {
    framework::BaseComponent& game = *startup::GameEntry::Base();
    if (!panel.DebugButton(game.IsGamePaused() ? "Resume" : "Pause")) return;
    if (game.IsGamePaused())
        game.ResumeGame();
    else
        game.PauseGame();
}

void CustomDebugComponent::OnGUIPlayer(DebugControls panel) {
    PlayerEntityLogic* hero = Entities().Player->PlayerEntity;
    // Everything below needs a live hero; without one the panel stays blank.
    if (!hero) return;
    hero->isPauseMove = panel.DebugToggle(hero->isPauseMove, "Stop Movement");
    SetIgnorePlayerEnemyCollision(panel.DebugToggle(IgnorePlayerEnemyCollision(), "Ignore Enemy Collision"));
    SetPlayerInvincible(panel.DebugToggle(PlayerInvincible(), "Player Invincibility"));
    Slide(panel, "Vertical Movement Speed", RoleData().PlayerVerticalSpeed, 0.1f, 50, 2.6f);
    Slide(panel, "Horizontal Movement Speed", RoleData().PlayerHorizontalSpeed, 0.1f, 10, 3);

    Writeable<int>& health = hero->PlayerData()->CurHp;
    const auto full = static_cast<float>(hero->PlayerData()->MaxHealth.Value());
    // The slider starts at 1, so dragging it can't bring the hero to zero health. It works in
    // floats, and the result is cut back to a whole number.
    health.SetValue(
        Truncate(panel.DebugFloatValueBySlider("Player HP", static_cast<float>(health.Value()), 1, full, full)));
    if (panel.DebugButton("Transform")) Flow().PlayerTransformStart();
}

void CustomDebugComponent::OnGUIEquipment(DebugControls panel) {
    if (AskForId(panel, _inputEquipmentMergeId, "Add Equipment")) AddNewEquipment();
    if (AskForId(panel, _inputCardId, "Add Card")) AddNewCard();

    BattleRoleData& run = RoleData();
    // A copy is taken because the null entries are erased from it, while the run's own list must
    // keep them to stay in step with CurrentMergeList. The copied pointers also keep the chosen
    // weapon alive to the end of this method.
    auto weapons = run.CurrentEquipmentList;
    std::erase(weapons, nullptr);
    // The selection can be left past the end when the bag shrinks. An empty list ends here too,
    // since 0 >= 0, so the lookup below always finds a weapon.
    if (_equipmentIndex >= std::ssize(weapons)) {
        _equipmentIndex = 0;
        return;
    }
    std::vector<std::string> names;
    for (const auto& weapon : weapons)
        names.push_back(weapon->MergeConfig->Name);
    _equipmentIndex = panel.gui.Selection(_equipmentIndex, names);
    panel.DebugLabel("------------------");

    WeaponBase& weapon = *weapons.at(_equipmentIndex);
    // The slot comes from weapon.Index and not from _equipmentIndex, which counts only the
    // non-null weapons: with slots {null, A, B}, B is selection 1 but slot 2.
    if (panel.DebugButton("Remove this Equipment") && weapon.Index < std::ssize(run.CurrentMergeList)) {
        // Only the derived list changes. The bag's grid still holds its weapons, so the next
        // RefreshCurrentMergeList undoes this removal.
        run.CurrentMergeList.erase(run.CurrentMergeList.begin() + weapon.Index);
        _equipmentIndex = 0;
        // Drawing stops here, as the weapon on display is no longer in the list.
        return Flow().RefreshWeapon();
    }
    Slide(panel, "Cooldown", weapon.ColdDown, 0.1f, 5, 1);
    panel.AddSpaceAtGUI([&] { OnGUIWeapon(panel, weapon); });
}

void CustomDebugComponent::OnGUIWeapon(DebugControls panel, WeaponBase& weapon) {
    Count(panel, "Damage", weapon.Attack, 1);
    Count(panel, "Penetration Count", weapon.Penetrate, 0);
    Slide(panel, "Range", weapon.Range, 0.1f, 20, 3);
    Count(panel, "Projectile Count", weapon.BulletCount, 1);
    if (weapon.IdType == Kind::Boomerang) Slide(panel, "Rotation Speed", weapon.WeaponRotateSpeed, 10, 1080, 180);

    for (const AttributeRow& row : kAttributeRows) {
        // A row without a kind passes for every weapon; otherwise the kind must match, so the
        // ricochet row of Durian is hidden for Laser.
        if (row.kind && row.kind != weapon.IdType) continue;
        const float value = AttributeOf(weapon.AttrDict, row.key);
        // A positive maximum selects the slider. Crit Rate, from 0 to 1, gets one, while
        // Guaranteed Crit has a maximum of 0 and becomes a counter.
        const float edited =
            row.max > 0
                ? panel.DebugFloatValueBySlider(row.name, value, row.min, row.max, row.reset)
                : static_cast<float>(panel.DebugIntValue(row.name, Truncate(value), Truncate(row.min), kNoLimit));
        // An unchanged value is not written, so merely showing a row adds no entry to the
        // dictionary.
        if (edited != value) weapon.AttrDict[row.key] = edited;
    }
}

void CustomDebugComponent::AddNewEquipment() const {
    const std::optional<int> id = base::ParseInt(_inputEquipmentMergeId);
    // Text that is not a number and an id missing from the table both end as null, and the request
    // is silently dropped.
    const config::WeaponMergeConfig* weapon = id ? config::Tb().TbWeaponMerge->GetOrDefault(*id) : nullptr;
    if (!weapon) return;
    // The weapon joins the derived list without taking a cell, so it lasts until
    // RefreshCurrentMergeList next rebuilds that list from the grid.
    RoleData().CurrentMergeList.push_back(weapon);
    Flow().RefreshWeapon();
}

void CustomDebugComponent::AddNewCard() const {
    const std::optional<int> id = base::ParseInt(_inputCardId);
    const config::CardConfig* card = id ? config::Tb().TbCard->GetOrDefault(*id) : nullptr;
    if (!card) return;
    // Cards are compared by the address of their table row, and a card already held is refused
    // with an error.
    if (std::ranges::count(RoleData().CurrentCard, card) > 0)
        return startup::Logger::Error(base::Format("卡牌{0}已存在", *id));
    RoleData().CurrentCard.push_back(card);
    Flow().RefreshWeapon();
}

void CustomDebugComponent::AddGizmoBox(base::Vec2 center, base::Vec2 size) {
    // The rectangle is stored by its corner: a center of (5, 3) and a size of (4, 2) become (3, 2,
    // 4, 2).
    _gizmoRectList.push_back({center.x - size.x / 2, center.y - size.y / 2, size.x, size.y});
}

void CustomDebugComponent::AddGizmoLine(base::Vec3 start, base::Vec3 end) {
    _gizmoLineList.emplace_back(start, end);
}

// Drawing leaves both lists as they are, so each shape added appears again on every call.
void CustomDebugComponent::DrawGizmos(IDebugGui& gui) const {
    for (const base::Rect& rect : _gizmoRectList)
        GizmosExtension::DrawRect(gui, rect);
    for (const auto& [start, end] : _gizmoLineList)
        gui.Line(start, end, {1, 0, 0, 1});
}

} // namespace battle
