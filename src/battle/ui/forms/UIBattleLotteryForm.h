// The card roulette that a fallen warden leaves: a trail of frames runs round twelve cards, then as many frames as
// cards are won spin together and stop. Closing it hands the cards over and resumes the run. All its times are real.
#pragma once

#include "ui/form/UIFixBaseForm.h"

namespace framework {
class FsmBase;
}

namespace battle {

class UIBattleLotteryForm : public ui::UIFixBaseForm {
    VORLEK_COMPONENT(UIBattleLotteryForm, ui::UIFixBaseForm);

public:
    // The ring is the rim of a grid.
    static constexpr int Column = 5;
    static constexpr int Row = 3;
    static constexpr int PoolMax = 12;

    VORLEK_CONTROLS(m_Rect_Block, m_Btn_Skip, m_Group_Content, m_ItemList_Pool, m_GGroup_Pool, m_Rect_PoolSelected,
                    m_ItemList_Result, m_Group_Result);
    VORLEK_CLICKS(Btn_SkipEvent);

    // The trail, head included, and the alpha of its last frame.
    int frameShadowCount = 4;
    float frameShadowEndAlpha = 0.3f;
    float step1Duration = 5;
    float step1Interval = 0.2f;
    float step2Duration = 3;
    float step2Interval = 0.1f;
    float blinkDuration = 1;
    float blinkInterval = 0.12f;
    float resultListMoveDistance = 50;
    float resultListMoveDuration = 0.8f;
    VORLEK_PROPERTIES(frameShadowCount, frameShadowEndAlpha, step1Duration, step1Interval, step2Duration, step2Interval,
                      blinkDuration, blinkInterval, resultListMoveDistance, resultListMoveDuration);

    bool IsSkipTrigger = false;

    // --- For the states of the spin
    void ShadowRollStart();
    void MultiRollStart();
    void Roll();
    // Lands on a fresh random place.
    void SkipToConfirmPoolIndex(bool isResultAmountConfirmed);
    base::Task<> ShowRollResult();

    // Clockwise from the top left.
    base::Vec2 GetPositionByIndex(int index) const;

protected:
    void OnInit(const base::Any& userData) override;
    void OnOpen(const base::Any& userData) override;
    void OnClose(bool isShutdown, const base::Any& userData) override;

private:
    void InitWeighFromBasic();
    void InitPool();
    void SetResultCountByWeight();
    // Keeps the head, and spreads the other frames evenly round the ring.
    void FillSelectIndexByResultCount();
    void CheckFrameCount(int requireAmount);
    // Shows the first frames, opaque, and hides the rest.
    void ShowFrames(int count);
    void PlaceFrames();
    void GetResultFromPool();
    base::Task<> BlinkPoolResult(base::Owner showing, float duration, float interval);
    base::Task<> ShowResultList();
    void EffectResultCard();

    float _resultListOriginY = 0;
    std::array<base::Vec2, PoolMax> _gridPosition{};
    // (cumulative weight, cards won)
    std::vector<std::pair<int, int>> _resultCountWeight;
    int _resultCount = 0;
    std::vector<int> _poolCardId;
    // The ring slot under each frame.
    std::vector<int> _selectPoolIndex;
    std::vector<int> _finalResult;
    std::vector<base::Ref<engine::Node>> _selectFrame;
    std::vector<base::Ref<engine::Image>> _selectFrameImage;
    base::Ref<framework::FsmBase> _fsm;
};

} // namespace battle
