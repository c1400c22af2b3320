/*
 * Keeps a zero-based page number and reports each turn to the callback for its direction. Init
 * sets the page without calling any of them.
 */
#include "ui/widgets/DoubleSideSelect.h"

#include "base/Log.h"

namespace ui {

DoubleSideSelect& DoubleSideSelect::Init(int page, int totalPage) {
    TotalPage = std::max(totalPage, 0);
    CurrentPage = Clamped(page);
    return *this;
}

DoubleSideSelect& DoubleSideSelect::SetClickAction(PageAction onClickLast, PageAction onClickNext,
                                                   PageAction onClickMax, PageAction onClickMin) {
    m_onClickLast = std::move(onClickLast);
    m_onClickNext = std::move(onClickNext);
    m_onClickMax = std::move(onClickMax);
    m_onClickMin = std::move(onClickMin);
    return *this;
}

void DoubleSideSelect::Last(int count) {
    Turn("Last", std::max(CurrentPage - count, 0), m_onClickLast);
}

void DoubleSideSelect::Next(int count) {
    Turn("Next", Clamped(CurrentPage + count), m_onClickNext);
}

void DoubleSideSelect::Min() {
    Turn("Min", 0, m_onClickMin);
}

// TotalPage is one past the last page; clamping brings it back, so 5 pages give 4.
void DoubleSideSelect::Max() {
    Turn("Max", Clamped(TotalPage), m_onClickMax);
}

// The outer max comes last so that zero pages give 0, not -1.
int DoubleSideSelect::Clamped(int page) const {
    return std::max(std::min(page, TotalPage - 1), 0);
}

// The page is stored before the callback runs, which happens even if it did not change.
void DoubleSideSelect::Turn(const char* way, int page, const PageAction& action) {
    base::LogLine(base::LogLevel::Debug, way);
    CurrentPage = page;
    action(page);
}

} // namespace ui
