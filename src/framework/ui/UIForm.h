// The framework's record of one form instance, on the same node as its logic. The instance is pooled, so the serial id
// tells one opening from the next.
#pragma once

#include "base/Guard.h"
#include "base/Ref.h"
#include "framework/ui/UIFormLogic.h"

namespace framework {

class UIGroup;

class UIForm : public engine::Component {
public:
    // 0 while the instance waits in the pool.
    int SerialId() const { return m_serialId; }
    const std::string& UIFormAssetName() const { return m_assetName; }
    UIGroup* GetUIGroup() const { return m_group; }
    int DepthInUIGroup() const { return m_depthInGroup; }
    UIFormLogic* Logic() const { return m_logic; }

private:
    friend class UIGroup;
    friend class UIComponent;

    // Calls one of the logic's hooks; an exception is logged and goes no further.
    template <class... Parameters>
    void Tell(void (UIFormLogic::*hook)(Parameters...), std::type_identity_t<Parameters>... arguments) {
        if (UIFormLogic* logic = Logic()) base::Guard("form", [&] { (logic->*hook)(arguments...); });
    }

    base::Ref<UIFormLogic> m_logic;
    int m_serialId = 0;
    std::string m_assetName;
    UIGroup* m_group = nullptr;
    int m_depthInGroup = 0;
    bool m_pauseCovered = false;
    bool m_paused = true;
    bool m_covered = true;
    bool m_opening = false;
};

} // namespace framework
