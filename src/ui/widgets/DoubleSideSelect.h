// A pager: a page number kept inside a count, with a callback for each way of turning. Its user holds it by value.
#pragma once

#include "base/Delegate.h"

namespace ui {

class DoubleSideSelect {
public:
    // Given the new page.
    using PageAction = base::Action<int>;

    int CurrentPage = 0;
    int TotalPage = 0;

    DoubleSideSelect& Init(int page, int totalPage);
    DoubleSideSelect& SetClickAction(PageAction onClickLast, PageAction onClickNext, PageAction onClickMax = {},
                                     PageAction onClickMin = {});

    // The callback runs even if the page cannot move.
    void Last(int count = 1);
    void Next(int count = 1);
    void Min();
    void Max();

    bool IsFirst() const { return CurrentPage == 0; }
    bool IsLast() const { return TotalPage == CurrentPage + 1; }

private:
    int Clamped(int page) const;
    void Turn(const char* way, int page, const PageAction& action);

    PageAction m_onClickLast, m_onClickNext, m_onClickMax, m_onClickMin;
};

} // namespace ui
