// The talent page of the big-sword screen, and the bubble in which a talent is learnt.
#pragma once

#include "base/OrderedMap.h"
#include "screens/character/talents/TalentLine.h"
#include "ui/ControlKinds.h"
#include "ui/form/Subscriptions.h"
#include "ui/tabs/IPaymentTabPrefab.h"

namespace screens {

class TalentInfoPopup : public engine::Component {
    VORLEK_COMPONENT(TalentInfoPopup, engine::Component);

public:
    VORLEK_CONTROLS((engine::Label, m_TxtTitle), (engine::Label, m_TxtTitle2), (engine::Image, m_ResourceImage),
                    (engine::Label, m_TxtRequireAmount), (engine::Node, m_ContainerGo),
                    (engine::Node, m_UnlockContainerGo), (engine::Node, m_LockContainerGo));
    VORLEK_CLICKS(Hide, OnUnlock);

    base::Action<const config::TalentConfig&> UnlockAction;

    void ShowByTalentId(int talentId, base::Vec3 worldPosition);

private:
    void ShowPrice();
    void ShowPageTitle(bool shown);

    const config::TalentConfig* _talentConfig = nullptr;
    ui::Subscriptions m_amounts;
};

class TalentContainer : public engine::Component, public ui::IPaymentTabPrefab {
    VORLEK_COMPONENT(TalentContainer, engine::Component);

public:
    VORLEK_CONTROLS((ui::CustomLoopListView2Ext, m_loopListView2), (TalentInfoPopup, m_TalentInfoPopup));

    void RefreshUI() override;

private:
    // The list runs from the top, and the talents climb from its foot.
    int FlipIndex(int index) const { return static_cast<int>(_leftDatas.size()) - 1 - index; }
    engine::Node* OnGetItemByIndex(int index);
    // The marks of the lines in sight, after a change in what the player holds of a price.
    void RedrawLines();
    void onSelectTalentSingleItem(TalentSingleItem* cell);
    void OnUnlock(const config::TalentConfig& talent);

    std::vector<std::vector<const config::TalentConfig*>> _leftDatas;
    // By level.
    base::OrderedMap<int, const config::TalentConfig*> _rightData;
    ui::Subscriptions m_amounts;
};

} // namespace screens
