// The lesson of the first store: place the weapons, refresh, merge the new ones onto them, go back to the fight. Each
// step is a state that points the overlay's hand and waits for the player. The battle flow owns the machine, and
// destroys it when the store or the fight is left; the overlay closes with it.
#pragma once

#include "base/Ref.h"
#include "framework/fsm/Fsm.h"

namespace engine {
class Button;
class Node;
} // namespace engine

namespace battle {

class BattleLogicManager;
class UIBattleStoreBagForm2;
using GuideFsm = framework::Fsm<BattleLogicManager>;

// Queues the steps, opens the overlay and starts the machine.
GuideFsm* StartBagGuide(BattleLogicManager& owner);

class GuideStateBase : public framework::FsmState<BattleLogicManager> {
protected:
    static void HideAllGuide();
    // After the last step it ends the lesson.
    static void ChangeToNextGuide(GuideFsm& fsm);
};

// Waits for the bag and the overlay to be there.
class GuideBagStartState : public GuideStateBase {
protected:
    void OnUpdate(GuideFsm& fsm, float elapseSeconds, float realElapseSeconds) override;
    void OnDestroy(GuideFsm& fsm) override;

private:
    static bool ChangeStateTrigger();
};

// Slides the hand from the first offer to a cell, beat after beat, until the store is empty.
class GuideBagStateBase : public GuideStateBase {
protected:
    struct Target {
        engine::Node* cell;
        int index;
    };
    virtual Target FindTarget(const UIBattleStoreBagForm2& bag) const = 0;

    void OnEnter(GuideFsm& fsm) override;
    void OnUpdate(GuideFsm& fsm, float elapseSeconds, float realElapseSeconds) override;
    void OnLeave(GuideFsm& fsm, bool isShutdown) override;

private:
    base::Ref<UIBattleStoreBagForm2> _storeForm;
    double _lastRefreshTime = 0;
    // A slide is shown.
    bool _hinting = false;
};

class GuideBagBuyWeaponState : public GuideBagStateBase {
    Target FindTarget(const UIBattleStoreBagForm2& bag) const override;
};

class GuideBagUpgradeState : public GuideBagStateBase {
    Target FindTarget(const UIBattleStoreBagForm2& bag) const override;
};

// Rests the hand on a button until that is pressed, while the button can be tapped.
class GuideBagButtonBase : public GuideStateBase {
protected:
    virtual engine::Button* GetTargetButton(const UIBattleStoreBagForm2& bag) const = 0;

    void OnUpdate(GuideFsm& fsm, float elapseSeconds, float realElapseSeconds) override;
    void OnLeave(GuideFsm& fsm, bool isShutdown) override;

private:
    void OnClickTargetButton();
    void ForgetButton();

    // The hand is on the button.
    bool _isGuideOn = false;
    bool _changeStateTrigger = false;
    base::Ref<engine::Button> _targetButton;
};

class GuideBagRefreshState : public GuideBagButtonBase {
    engine::Button* GetTargetButton(const UIBattleStoreBagForm2& bag) const override;
};

class GuideBagEnterFightState : public GuideBagButtonBase {
    engine::Button* GetTargetButton(const UIBattleStoreBagForm2& bag) const override;
};

} // namespace battle
