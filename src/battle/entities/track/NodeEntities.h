// What stands across the track: doors that the hero chooses by running through them, and the walls between them.
#pragma once

#include "base/Delegate.h"
#include "battle/entities/base/CustomEntityLogicBase.h"
#include "battle/entities/track/NodeEntityData.h"
#include "engine/physics/Collider.h"

namespace engine {
class Animator;
class CanvasGroup;
class Image;
class Label;
} // namespace engine

namespace battle {

class OnceTrigger;

class NodeEntityLogicBase : public CustomEntityLogicBase {
protected:
    // Makes it a door that calls back at the first touch. Null if the template has no collider.
    OnceTrigger* InitDoor(base::Action<engine::Collider&> onTouch);
};

// A door of which only the first touched in its area counts.
class NodeChoiceEntityLogicBase : public NodeEntityLogicBase {
public:
    const std::shared_ptr<NodeChoiceEntityDataBase>& ChoiceEntityData() const { return m_choiceData; }

protected:
    void OnInit(const base::Any& userData) override;
    void OnShow(const base::Any& userData) override;
    void OnHide(bool isShutdown, const base::Any& userData) override;
    virtual void ChoiceAction() = 0;

private:
    void SetBgSpriteWidth();
    void OnTriggerChoice(engine::Collider& other);

    base::Ref<OnceTrigger> _onceTrigger;
    std::shared_ptr<NodeChoiceEntityDataBase> m_choiceData;
};

// Every card door releases its card exactly once: when it is chosen, or else when it is hidden.
class NodeCardEntityLogic : public NodeChoiceEntityLogicBase {
public:
    const std::shared_ptr<NodeCardEntityData>& CardEntityData() const { return m_cardData; }
    // The card's icon; null if the template has none.
    engine::Node* ImageTrans() const;

protected:
    void OnInit(const base::Any& userData) override;
    void OnShow(const base::Any& userData) override;
    void OnHide(bool isShutdown, const base::Any& userData) override;
    void ChoiceAction() override;

private:
    void ShowByConfig();

    std::shared_ptr<NodeCardEntityData> m_cardData;
    base::Ref<engine::CanvasGroup> _canvasGroup;
    base::Ref<engine::Image> _imgCardIcon;
    base::Ref<engine::Label> _cardText;
};

class NodeShopEntityLogic : public NodeChoiceEntityLogicBase {
protected:
    void ChoiceAction() override;
};

// The swaying door that transforms the hero. It shows the form he will take.
class MoveDoorEntityLogic : public NodeEntityLogicBase {
public:
    const std::shared_ptr<MoveDoorEntityData>& MoveDoorData() const { return m_doorData; }

protected:
    void OnInit(const base::Any& userData) override;
    void OnShow(const base::Any& userData) override;
    void OnHide(bool isShutdown, const base::Any& userData) override;

private:
    void SetRender();
    void OnHandleEvent(const std::string& name);
    void TriggerAction();

    std::shared_ptr<MoveDoorEntityData> m_doorData;
    base::Ref<OnceTrigger> _onceTrigger;
    base::Ref<engine::Animator> _skeletonAnimation;
};

// Shoves a hero who runs into it to one side or the other.
class NodeWallEntityLogic : public NodeEntityLogicBase, public engine::ContactListener {
public:
    void OnCollisionStay(engine::Collider& other) override;

protected:
    void OnInit(const base::Any& userData) override;

private:
    static constexpr float _forceX = 50;
};

} // namespace battle
