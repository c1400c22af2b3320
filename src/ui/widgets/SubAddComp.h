// Steps an index left and right through a count, wrapping at both ends.
#pragma once

#include "base/Delegate.h"
#include "ui/ControlKinds.h"

namespace ui {

class SubAddComp : public engine::Component {
    VORLEK_COMPONENT(SubAddComp, engine::Component);

public:
    VORLEK_CONTROLS((UIButtonSuper, mBtnLeft), (UIButtonSuper, mBtnRight));
    base::Ref<UIButtonSuper> mBtnMax;
    int mStep = 1;
    VORLEK_PROPERTIES(mBtnMax, mStep);

    // The action hears the index now and after every step.
    void Init(int count, int curIndex, base::Action<int> triggerAction);
    void OnClickSub();
    void OnClickAdd();
    void OnClickMax();

private:
    int LastIndex() const { return std::max(mTotalCount - 1, 0); }
    void MoveTo(int index);

    int mCurIndex = 0;
    int mTotalCount = 0;
    base::Action<int> mTriggerAction;
};

} // namespace ui
