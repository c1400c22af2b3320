/*
 * Moves an index by button and reports each position to the owner's action. Init stores the count
 * and action first, because its closing move already uses both.
 */
#include "ui/widgets/SubAddComp.h"

#include "ui/widgets/UIButtonSuper.h"

namespace ui {

void SubAddComp::Init(int count, int curIndex, base::Action<int> triggerAction) {
    mTotalCount = count;
    mTriggerAction = std::move(triggerAction);
    const auto wire = [](UIButtonSuper* button, const base::Action<>& handler) {
        // Init can run again for a new count; a handler added twice would step twice per tap.
        if (button && !button->onClick.Contains(handler)) button->onClick.Add(handler);
    };
    wire(mBtnLeft, {this, &SubAddComp::OnClickSub});
    wire(mBtnRight, {this, &SubAddComp::OnClickAdd});
    wire(mBtnMax, {this, &SubAddComp::OnClickMax});
    MoveTo(std::max(count > 0 ? std::min(curIndex, LastIndex()) : curIndex, 0));
}

void SubAddComp::OnClickSub() {
    // With step 10 and count 25, left from 5 goes to 24, and right from 20 goes to 0.
    MoveTo(mCurIndex < mStep ? LastIndex() : mCurIndex - mStep);
}

void SubAddComp::OnClickAdd() {
    MoveTo(mCurIndex + mStep >= mTotalCount ? 0 : mCurIndex + mStep);
}

void SubAddComp::OnClickMax() {
    MoveTo(LastIndex());
}

void SubAddComp::MoveTo(int index) {
    mCurIndex = index;
    mTriggerAction(index);
}

} // namespace ui
