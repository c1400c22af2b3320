/*
 * Runs a card roulette as a three-state machine on real time: a trail of frames circles the ring,
 * one frame per card to be won spins on, then the frames blink while the list of winners slides
 * in. The states hold just their timers. The form holds the rest, above all _selectPoolIndex, the
 * slots under the frames, from which the winners are read. Slot positions and count weights come
 * from OnInit and serve every opening. Closing the form passes the winners on to the run.
 */
#include "battle/ui/forms/UIBattleLotteryForm.h"

#include "base/Json.h"
#include "base/Random.h"
#include "battle/rules/data/BattleRoleData.h"
#include "battle/rules/flow/BattleLogicManager.h"
#include "battle/rules/generation/Draws.h"
#include "battle/ui/forms/LotteryItems.h"
#include "config/content/CardTables.h"
#include "config/global/BasicTables.h"
#include "config/loading/GameTables.h"
#include "engine/render/Canvas.h"
#include "engine/time/Time.h"
#include "engine/widgets/Flow.h"
#include "framework/fsm/FsmComponent.h"
#include "shell/constants/BasicName.h"
#include "shell/registry/CustomGameEntry.h"
#include "startup/launch/GameEntry.h"
#include "startup/runtime/TimerComponent.h"
#include "ui/Controls.h"

#include <algorithm>

namespace battle {
namespace {

using Form = UIBattleLotteryForm;
using Machine = framework::Fsm<Form>;
using startup::GameEntry;

// The cards' coins and healing wait for the run to be moving again.
constexpr int kEffectDelayMilliseconds = 100;

BattleLogicManager& Battle() {
    return *shell::CustomGameEntry::Get<BattleLogicManager>();
}

// The last state. It has no update: the result's task goes on by itself once it is started here.
class LotteryShowResult : public framework::FsmState<Form> {
    void OnEnter(Machine& fsm) override { fsm.Owner()->ShowRollResult(); }
};

// Each opening makes new states, and enters each once.
class LotterySpin : public framework::FsmState<Form> {
protected:
    // Shared by both spin phases. The skip is checked before the timers, and a change of state
    // returns at once, so that no roll moves the frames after it. One update gives one roll at
    // most.
    template <class Next>
    void Spin(Machine& fsm, float seconds, float duration, float interval, bool isResultAmountConfirmed) {
        if (fsm.Owner()->IsSkipTrigger) {
            fsm.Owner()->SkipToConfirmPoolIndex(isResultAmountConfirmed);
            return ChangeState<LotteryShowResult>(fsm);
        }
        _totalTimer += seconds;
        if (_totalTimer >= duration) return ChangeState<Next>(fsm);
        _rollTimer += seconds;
        if (_rollTimer < interval) return;
        // Subtracting instead of zeroing keeps the average pace right. With an interval of 0.2 and
        // updates of 0.15 seconds, the timer reaches 0.30, rolls, and goes on from 0.10.
        _rollTimer -= interval;
        fsm.Owner()->Roll();
    }

private:
    float _totalTimer = 0;
    float _rollTimer = 0;
};

// Passes true because MultiRollStart has already drawn the number of cards on entry, and a skip
// must not draw it again.
class LotteryStep2 : public LotterySpin {
    void OnEnter(Machine& fsm) override { fsm.Owner()->MultiRollStart(); }
    void OnUpdate(Machine& fsm, float, float realSeconds) override {
        Spin<LotteryShowResult>(fsm, realSeconds, fsm.Owner()->step2Duration, fsm.Owner()->step2Interval, true);
    }
};

// Passes false because no number of cards has been drawn for this spin yet; a skip from here has
// to draw one.
class LotteryStep1 : public LotterySpin {
    void OnEnter(Machine& fsm) override { fsm.Owner()->ShadowRollStart(); }
    void OnUpdate(Machine& fsm, float, float realSeconds) override {
        Spin<LotteryStep2>(fsm, realSeconds, fsm.Owner()->step1Duration, fsm.Owner()->step1Interval, false);
    }
};

} // namespace

void Form::OnInit(const base::Any& userData) {
    UIFixBaseForm::OnInit(userData);
    // Kept because ShowResultList moves the list. Reading its position at each showing could pick
    // up a place halfway through a slide.
    _resultListOriginY = m_ItemList_Result->GetNode()->AnchoredPosition().y;
    for (int slot = 0; slot < PoolMax; ++slot)
        _gridPosition[slot] = GetPositionByIndex(slot);
    // The layout's own frame is the first of the pool, and CheckFrameCount copies it. The two
    // vectors run in parallel: an image has the same index as its frame.
    _selectFrame = {m_Rect_PoolSelected};
    _selectFrameImage = {m_Rect_PoolSelected->GetComponentInChildren<engine::Image>(true)};
    // Belongs here and not in OnOpen: the weights are appended to a running total, so a second
    // pass would add them all again.
    InitWeighFromBasic();
}

void Form::OnOpen(const base::Any& userData) {
    UIFixBaseForm::OnOpen(userData);
    // The block stays up until ShowRollResult has finished, so that a tap during the spin does not
    // close the form.
    ui::SetShown(m_Rect_Block, true);
    ui::SetShown(m_Btn_Skip, true);
    InitPool();
    _fsm = GameEntry::Fsm()->CreateFsm<Form>(
        {}, this,
        {std::make_shared<LotteryStep1>(), std::make_shared<LotteryStep2>(), std::make_shared<LotteryShowResult>()});
    _fsm->Start<LotteryStep1>();
}

void Form::OnClose(bool isShutdown, const base::Any& userData) {
    UIFixBaseForm::OnClose(isShutdown, userData);
    // At shutdown nothing is handed over, and neither the state machine nor the battle is touched.
    if (isShutdown) return;
    ShowFrames(0);
    ui::SetShown(m_ItemList_Result, false);
    // Comes before LeaveLottery, so that the cards are already in the role's data when the run
    // goes on.
    EffectResultCard();
    GameEntry::Fsm()->DestroyFsm(_fsm);
    Battle().LeaveLottery();
    IsSkipTrigger = false;
}

// Just raises the flag. The running spin state acts on it in its next update, which keeps the
// change of state inside the machine.
void Form::Btn_SkipEvent() {
    ui::SetShown(m_Btn_Skip, false);
    IsSkipTrigger = true;
}

// --- The ring

base::Vec2 Form::GetPositionByIndex(int index) const {
    constexpr int kRight = Column - 1, kBottom = Row - 1;
    if (index < 0) return {0, 0};
    // The second half of the ring is the first turned about the middle.
    const int step = index % (PoolMax / 2);
    // The first half goes along the top row and one cell down the right side: slot 3 is cell (3,
    // 0) and slot 5 is (4, 1). Slot 7 has step 1, cell (1, 0), which turns into (4, 2) - (1, 0) =
    // (3, 2); slot 11 becomes (0, 1).
    base::Vec2 cell(std::min(step, kRight), std::max(step - kRight, 0));
    if (index >= PoolMax / 2) cell = base::Vec2(kRight, kBottom) - cell;
    const base::Vec2 place =
        m_GGroup_Pool->padding.Leading() + cell * (m_GGroup_Pool->cellSize + m_GGroup_Pool->spacing);
    // Cells count downwards, while anchored positions grow upwards.
    return {place.x, -place.y};
}

// An entry is [cards won, weight] and is stored the other way round, with the weight added to the
// total so far: [1, 50] and [3, 20] become (50, 1) and (70, 3). Entries with fewer than two
// numbers are skipped.
void Form::InitWeighFromBasic() {
    const auto text =
        config::Tb().TbBasic->GetStringValue(shell::BusinessConstants::BasicName::BATTLE_LOTTERY_CARD_AMOUNT_WEIGHT);
    try {
        // No more cards are won than the ring holds, whatever the table says.
        for (const auto& pair : base::FromJson<std::vector<std::vector<int>>>(base::ParseJson(text.value_or(""))))
            if (pair.size() >= 2) AddWeight(_resultCountWeight, pair[1], std::min(pair[0], PoolMax));
    } catch (const base::JsonError&) {
        ui::UIExtension::OpenTips("Configuration data abnormal");
    }
}

void Form::InitPool() {
    const auto& draw = Battle().CardGenerator;
    std::vector<int> cards = draw ? draw(PoolMax, CardDataGenerator::Lottery) : std::vector<int>();
    // A short draw changes nothing: the ids and the rows stay as they were, and so still agree
    // with each other.
    if (std::ssize(cards) < PoolMax) return;
    _poolCardId = std::move(cards);
    std::vector<BattleLotteryPoolItemData> rows;
    for (int slot = 0; slot < PoolMax; ++slot)
        rows.push_back({_poolCardId[slot], _gridPosition[slot]});
    m_ItemList_Pool->Show(rows, {}, -1, false);
}

// The pool of frames grows and never shrinks; ShowFrames hides those that are not needed.
void Form::CheckFrameCount(int requireAmount) {
    while (std::ssize(_selectFrame) < requireAmount) {
        _selectFrame.emplace_back(engine::Instantiate(m_Rect_PoolSelected.Get(), m_Rect_PoolSelected->Parent()));
        _selectFrameImage.emplace_back(_selectFrame.back()->GetComponentInChildren<engine::Image>(true));
    }
}

void Form::ShowFrames(int count) {
    CheckFrameCount(count);
    for (int i = 0; i < std::ssize(_selectFrame); ++i) {
        _selectFrame[i]->SetActive(i < count);
        // Undoes the trail's fading and the blink's clear colour, since the same frames serve all
        // phases.
        _selectFrameImage[i]->color = base::kWhite;
    }
    PlaceFrames();
}

void Form::PlaceFrames() {
    // The lists may differ in length: spare frames stay in the pool, and ShowFrames(0) can run
    // while slots are still selected.
    for (std::size_t i = 0; i < std::min(_selectPoolIndex.size(), _selectFrame.size()); ++i)
        _selectFrame[i]->SetAnchoredPosition(_gridPosition[_selectPoolIndex[i]]);
}

// --- The spin

// The trail goes round the ring once at most, whatever its layout asks for.
void Form::ShadowRollStart() {
    const int trail = std::min(frameShadowCount, PoolMax);
    // The head comes first and the trail lies behind it, against the direction of Roll. A head on
    // slot 1 gives 1, 0, 11, 10.
    _selectPoolIndex = {base::Rng().Range(0, PoolMax)};
    while (std::ssize(_selectPoolIndex) < trail)
        _selectPoolIndex.push_back((_selectPoolIndex.back() + PoolMax - 1) % PoolMax);
    ShowFrames(trail);
    // The head stays opaque. With four frames down to 0.3 the others get about 0.77, 0.53 and 0.3.
    // A trail of one never enters the loop, so there is no division by zero.
    for (int i = 1; i < trail; ++i)
        _selectFrameImage[i]->SetAlpha(base::Lerp(1.0f, frameShadowEndAlpha, float(i) / float(trail - 1)));
}

void Form::MultiRollStart() {
    SetResultCountByWeight();
    FillSelectIndexByResultCount();
    ShowFrames(static_cast<int>(_selectPoolIndex.size()));
}

// All frames step together, so their distances hold; slot 11 is followed by slot 0.
void Form::Roll() {
    for (int& slot : _selectPoolIndex)
        slot = (slot + 1) % PoolMax;
    PlaceFrames();
}

// Leaves the frames where they are; BlinkPoolResult shows and places them on the new slots.
void Form::SkipToConfirmPoolIndex(bool isResultAmountConfirmed) {
    ui::SetShown(m_Btn_Skip, false);
    if (!isResultAmountConfirmed) SetResultCountByWeight();
    _selectPoolIndex = {base::Rng().Range(0, PoolMax)};
    FillSelectIndexByResultCount();
}

void Form::SetResultCountByWeight() {
    _resultCount = DrawWeighted(_resultCountWeight);
}

void Form::FillSelectIndexByResultCount() {
    // Keeping the head lets the second phase go on from where the trail stood. Three cards with
    // the head on 2 give 2, 6, 10. Five use a step of 12 / 5 = 2, so a head on 0 gives 0, 2, 4, 6,
    // 8. A count of 12 or less never puts two frames on one slot.
    _selectPoolIndex.resize(1);
    while (std::ssize(_selectPoolIndex) < _resultCount)
        _selectPoolIndex.push_back((_selectPoolIndex.back() + PoolMax / _resultCount) % PoolMax);
}

// --- The result

base::Task<> Form::ShowRollResult() {
    co_await base::BindTo(Showing());
    ui::SetShown(m_Btn_Skip, false);
    // Must come before ShowResultList, which fills its rows from _finalResult.
    GetResultFromPool();
    co_await base::WhenAll({ShowResultList(), BlinkPoolResult(Showing(), blinkDuration, blinkInterval)});
    // From here on a tap reaches the mask, which closes the form.
    ui::SetShown(m_Rect_Block, false);
}

// Drops ids that the card table does not know, so that EffectResultCard can look up the rest
// without a check.
void Form::GetResultFromPool() {
    _finalResult.clear();
    for (const int slot : _selectPoolIndex)
        if (slot < std::ssize(_poolCardId) && config::Tb().TbCard->GetOrDefault(_poolCardId[slot]))
            _finalResult.push_back(_poolCardId[slot]);
}

base::Task<> Form::BlinkPoolResult(base::Owner showing, float duration, float interval) {
    ShowFrames(_resultCount);
    const float end = engine::Time::UnscaledNow() + duration;
    for (bool lit = false; engine::Time::UnscaledNow() < end; lit = !lit) {
        for (engine::Image* frame : _selectFrameImage)
            frame->color = lit ? base::kWhite : base::kClear;
        co_await engine::Time::DelayUnscaled(interval);
    }
    // The loop may end on a clear phase. With a duration of 1 and exact waits of 0.12 there are
    // nine passes, and the ninth is clear.
    ShowFrames(_resultCount);
}

base::Task<> Form::ShowResultList() {
    engine::Node* list = m_ItemList_Result->GetNode();
    const float x = list->AnchoredPosition().x;
    list->SetAnchoredPosition({x, _resultListOriginY - resultListMoveDistance});
    m_Group_Result->alpha = 0;
    m_ItemList_Result->Show(_finalResult, {}, -1, false);
    list->SetActive(true);
    engine::Tween::Fade(m_Group_Result.Get(), 1, resultListMoveDuration).SetUnscaled();
    // Waiting for the move is enough, as the fade started with it and takes equally long.
    return engine::Tween::AnchoredMove(list, {x, _resultListOriginY}, resultListMoveDuration).SetUnscaled().Wait();
}

void Form::EffectResultCard() {
    // Taken out, so that a spin which is cut short does not hand the last one's cards over again.
    const std::vector<int> won = std::exchange(_finalResult, {});
    // A logout closes the form after its run, and the cards must not be there when the next one begins.
    if (!Battle().Fight().IsAlive()) return;
    for (const int cardId : won)
        RoleData().CurrentCard.push_back(&config::Tb().TbCard->Get(cardId));
    // The cards are listed at once, but their immediate effects follow later. The list is captured
    // by value because it must outlive this call.
    Battle().AddBattleTimer(GameEntry::Timer()->AddOnceTimer(kEffectDelayMilliseconds, [won] {
        for (const int cardId : won)
            Battle().TryEffectCardImmediately(cardId);
    }));
}

} // namespace battle
