// A burst of reward icons that scatter round the middle of the screen and then fly to a counter, and a form on which
// to try it out.
#pragma once

#include "shell/constants/BusinessConstants.h"
#include "ui/form/UIFixBaseForm.h"

namespace ui {

using shell::BusinessConstants::DropAwardType;

// The user data of UIDropAwardAnimationForm, passed by value.
class DropAwardAnimationData {
public:
    DropAwardAnimationData(DropAwardType awardType, engine::Node* destination)
        : _awardType(awardType), _desTransform(destination) {}

    DropAwardType GetAwardType() const { return _awardType; }
    void SetAwardType(DropAwardType awardType) { _awardType = awardType; }
    int GetCount() const { return _count; }
    void SetCount(int count) { _count = count; }
    // In milliseconds.
    std::int64_t GetDuration() const { return _duration; }
    void SedDuration(std::int64_t duration) { _duration = duration; }
    engine::Node* GetDesTransform() const { return _desTransform; }
    void SetDesTransform(engine::Node* destination) { _desTransform = destination; }
    float GetRadius() const { return _radius; }
    void SetRadius(float radius) { _radius = radius; }
    float GetItemSize() const { return _itemSize; }
    void SetItemSize(float itemSize) { _itemSize = itemSize; }

private:
    DropAwardType _awardType;
    int _count = 12;
    std::int64_t _duration = 800;
    base::Ref<engine::Node> _desTransform;
    float _radius = 140;
    float _itemSize = 60;
};

// One flying icon, from the asset-object pool. At rest it is invisible.
class UIDropAwardItem : public engine::Component {
    VORLEK_COMPONENT(UIDropAwardItem, engine::Component);

public:
    VORLEK_CONTROLS(m_Img_Item);

    // The destination is in the space of the icon's node.
    void Play(float radius, float duration, DropAwardType awardType, float itemSize, base::Vec3 destination,
              base::Action<> finishAction);
    void ResetStatus();

protected:
    void OnEnable() override { ResetStatus(); }
    // Runs when the icon has arrived.
    virtual void PlayFinishAnimation() {}
};

// Announces its start and its end on the messenger, and then closes itself.
class UIDropAwardAnimationForm : public UIFixBaseForm {
    VORLEK_COMPONENT(UIDropAwardAnimationForm, UIFixBaseForm);

protected:
    void OnOpen(const base::Any& userData) override;

private:
    void LoadItems(int count);
    void PlayAnimationForItem();
    void sendMessageForEventId(std::uint32_t eventId);
    float Seconds() const { return static_cast<float>(_dropAwardAnimationData->GetDuration()) / 1000; }

    std::optional<DropAwardAnimationData> _dropAwardAnimationData;
};

class UIDropAwardForm : public UIFixBaseForm {
    VORLEK_COMPONENT(UIDropAwardForm, UIFixBaseForm);

public:
    VORLEK_CONTROLS(m_Trans_Token, m_Trans_money, m_Trans_Jade, m_Btn_Back, m_Btn_Token, m_Btn_Money, m_Btn_Jade);
    VORLEK_CLICKS(Btn_TokenEvent, Btn_MoneyEvent, Btn_JadeEvent, Btn_BackEvent);

    static void PlayDropAnimationByAnimationData(const DropAwardAnimationData& data);

protected:
    void OnEnable() override;
    void OnDisable() override { m_whileEnabled.Clear(); }

private:
    Subscriptions m_whileEnabled;
};

} // namespace ui
