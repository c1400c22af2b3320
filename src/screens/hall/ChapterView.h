// The middle of the hall: it pages through the chapters reached so far, selects the one that the start button begins,
// and shows the boxes along that chapter's track.
#pragma once

#include "base/Task.h"
#include "ui/ControlKinds.h"
#include "ui/form/Subscriptions.h"
#include "ui/list/CommonItem.h"
#include "ui/widgets/DoubleSideSelect.h"

namespace config {
struct ChapterBoxConfig;
struct ChapterConfig;
} // namespace config

namespace screens {

// A tap opens the box if it has been reached, and otherwise shows what is in it.
class ChapterBoxItem : public ui::DataItem<const config::ChapterBoxConfig*> {
    VORLEK_COMPONENT(ChapterBoxItem, ui::CommonItem);

public:
    VORLEK_CONTROLS((engine::Label, m_DistanceTmp), (engine::Node, m_UnGetGo), (engine::Animator, m_Skeleton),
                    (engine::Node, redDot), (engine::Node, m_ClaimedGo));

    void ShowByData() override { ShowView(); }
    void ShowView();
    void Select(bool selected) override;
    void ShowToolTipBox();

private:
    bool _isGet = false;
};

class ChapterView : public engine::Component {
    VORLEK_COMPONENT(ChapterView, engine::Component);

public:
    VORLEK_CONTROLS((ui::UIButtonSuper, m_LeftBtn), (ui::UIButtonSuper, m_RightBtn), (engine::Label, m_TitleTmp),
                    (engine::Label, m_ContentTmp), (engine::Slider, m_ProgressSlider), (ui::CommonItemList, m_BoxList),
                    (ui::UIButtonSuper, m_GetRewardBtn));

    // Shows the player's chapter or, with `jump`, the first that has an unopened box.
    void Init(bool jump);
    int CurrentPageIndex() const { return _currentPageIndex; }
    void SetCurrentPageIndex(int index);
    // Pops the get-reward button in.
    base::Task<> PlayAnimationUI();
    void OnRefreshChapterBoxAward();
    // What the pager calls with its new page.
    void OnClickLast(int page) { TurnTo(page); }
    void OnClickNext(int page) { TurnTo(page); }

protected:
    void OnCreate() override;
    void OnEnable() override;

private:
    void HandleDataBeforeShow(bool jump);
    void TurnTo(int page);
    void ShowView();
    void ShowBoxProgress();

    ui::DoubleSideSelect _doubleSideSelect;
    int _currentPageIndex = 0;
    std::vector<const config::ChapterConfig*> _chapterConfigs;
    const config::ChapterConfig* _currentChapterConfig = nullptr;
    int _serverChapter = 0;
    int _unGetRewardChapter = 0;
    int m_playerId = 0;
    ui::Subscriptions m_subscriptions;
};

} // namespace screens
