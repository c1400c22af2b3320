// The chapter challenges: a list of every chapter's difficulties, and the dialog from which one is started.
#pragma once

#include "playerdata/progress/ChapterChallengeServerData.h"
#include "ui/form/UIFixBaseForm.h"
#include "ui/list/CommonItem.h"

namespace config {
struct BuffConfig;
}

namespace screens {

using ChallengeRows = std::vector<const config::ChapterChallengeConfig*>;

// One line of the list: a chapter's title, or some of its challenges.
struct ChapterChallentData {
    // Empty on a line of cards. Both the choice of template and the search for a chapter's heading
    // go by this, so a heading must have a text.
    std::string Title;
    // Points at rows of the config table, which this struct does not own. Empty on a heading.
    ChallengeRows Configs;
};

class ChapterChallengeTitleItem : public engine::Component {
    VORLEK_COMPONENT(ChapterChallengeTitleItem, engine::Component);

public:
    VORLEK_CONTROLS((engine::Label, m_TitleText));
};

// A challenge's card, with its stars, its lock text and its award hint. It can be filled through
// BindData or by a ChapterChallengeList.
class ChapterChallengeItem : public ui::CommonItem {
    VORLEK_COMPONENT(ChapterChallengeItem, ui::CommonItem);

public:
    VORLEK_CONTROLS((engine::Image, m_IconBgImg), (engine::Image, m_IconMonsterImg), (engine::Image, m_IconFinishedImg),
                    (engine::Label, m_LockText), (engine::Node, m_AwardTipGo), (ui::UIButtonSuper, m_BtnSuper),
                    (engine::Node, m_StarParent), m_Trans_Star, m_Trans_Play);
    VORLEK_CLICKS(OnClickBtn);

    // Public because ChapterChallengeList sets it directly. RefreshStatus reads it without a test
    // for null.
    const config::ChapterChallengeConfig* itemData = nullptr;

    void RefreshStatus();
    void BindData(int currentIndex, ui::CommonItemDataPtr data) override;
    void Select(bool selected) override;

private:
    // As of the last RefreshStatus; a change in the player's data does not reach it until the card
    // is refreshed.
    playerdata::EChapterChallengeStatus status{};
};

// A line of cards in the list, with a fixed number of slots.
class ChapterChallengeList : public engine::Component {
    VORLEK_COMPONENT(ChapterChallengeList, engine::Component);

public:
    std::vector<base::Ref<ChapterChallengeItem>> m_ChapterChallengeItems;
    VORLEK_PROPERTIES(m_ChapterChallengeItems);

    void Init(const ChallengeRows& configs);
};

class UIChapterChallengeForm : public ui::UIFixBaseForm {
    VORLEK_COMPONENT(UIChapterChallengeForm, ui::UIFixBaseForm);

public:
    VORLEK_CONTROLS(m_Trans_BG, (ui::CustomLoopListView2Ext, m_SRect_scrollReuse), m_Btn_Exit, m_Btn_top);
    VORLEK_CLICKS(Btn_ExitEvent, Btn_topEvent);
    // How many cards go on a line. It should not exceed the slots in ChapterChallengeList, whose
    // Init has no place for further rows. It must be at least 1 for the lines to mean anything,
    // though 0 still puts one card on each.
    int m_GridColumnCount = 2;
    VORLEK_PROPERTIES(m_GridColumnCount);

protected:
    void OnInit(const base::Any& userData) override;
    void OnOpen(const base::Any& userData) override;
    void OnRegisterEvent() override;

private:
    void ShowView();
    // The button that scrolls to the top is grey while the list is there.
    void ShowTop(base::Vec2 = {});
    // Rebuilds allItemDatas from the table and passes the new count to the list.
    void SpawnWithTitleGrid();
    engine::Node* OnGetItemByIndex(int index);

    // The lines in display order; the list's indices are positions in it.
    std::vector<ChapterChallentData> allItemDatas;
};

// A power that the enemies of a challenge have.
class ChallengeBuffItem : public ui::DataItem<const config::BuffConfig*> {
    VORLEK_COMPONENT(ChallengeBuffItem, ui::CommonItem);

public:
    VORLEK_CONTROLS(m_Img_Icon, m_TxtM_Name, m_TxtM_Describe);

    void ShowByData() override;
};

class UIChapterChallengeStartForm : public ui::UIFixBaseForm {
    VORLEK_COMPONENT(UIChapterChallengeStartForm, ui::UIFixBaseForm);

public:
    VORLEK_CONTROLS(m_Btn_Close, m_TxtM_title, m_ItemList_Buff, m_ItemList_Award, m_Btn_Get);
    VORLEK_CLICKS(Btn_CloseEvent, Btn_GetEvent);

protected:
    void OnOpen(const base::Any& userData) override;

private:
    // Taken over in OnOpen from the player's challenge data, and null if nothing was chosen.
    const config::ChapterChallengeConfig* chapterChallengeConfig = nullptr;
};

} // namespace screens
