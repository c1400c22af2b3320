/*
 * Checks tweens and sequences by stepping frames and reading back the position and scale of one
 * node. The expected numbers rest on frames of 0.02 s, so Step(5) is 0.1 s, and on linear easing,
 * which makes a move proportional to the time gone. Callbacks append words to a list held by the
 * fixture, and its contents show what ran and in which order.
 */
#include "engine/tween/Tween.h"

#include "engine/time/Time.h"
#include "tests/support/EngineTest.h"

namespace tests {
namespace {

using namespace engine;
using testing::ElementsAre;

class TweenTest : public EngineTest {
protected:
    float X() const { return node->LocalPosition().x; }
    Tween MoveX(float to, float seconds) { return Tween::LocalMoveX(node, to, seconds).SetEase(Ease::Linear); }
    base::Action<> Note(std::string word) {
        return [this, word] { notes.push_back(word); };
    }

    base::Ref<Node> node = Node::Create("Moved", nullptr, false);
    std::vector<std::string> notes;
};

TEST_F(TweenTest, WaitsOutItsDelayThenStartsFromWhereTheTargetIs) {
    const Tween tween = MoveX(110, 0.2f).SetDelay(0.1f).OnComplete(Note("done"));
    const base::Task<> waiting = tween.Wait();
    Step(2);
    // Moved while the delay still runs. The start is read when the delay ends, so after 10 frames
    // the tween is halfway from 10 to 110, at 60.
    node->SetLocalPosition({10, 0, 0});
    Step(8);
    EXPECT_NEAR(X(), 60, 0.01f);
    EXPECT_TRUE(waiting.IsPending());
    Step(5);
    EXPECT_EQ(X(), 110);
    EXPECT_TRUE(waiting.IsCompleted());
    EXPECT_FALSE(tween.IsActive());
    EXPECT_THAT(notes, ElementsAre("done"));
}

TEST_F(TweenTest, OnlyUnscaledTweensRunInAPause) {
    Time::SetScale(0);
    MoveX(100, 0.1f);
    Tween::Scale(node, 2.0f, 0.1f).SetUnscaled();
    Run(0.2f);
    EXPECT_EQ(X(), 0);
    EXPECT_EQ(node->LocalScale().x, 2);
}

TEST_F(TweenTest, LoopsPausesAndRetargets) {
    const Tween tween = MoveX(100, 0.2f).SetLoops(Tween::kForever, LoopType::Yoyo);
    // 13 frames are 0.26 s: 0.2 s out to 100, then 0.06 s of the way back, which is 100 - 30 = 70.
    Step(13);
    EXPECT_NEAR(X(), 70, 0.01f);
    tween.Pause();
    Step(3);
    EXPECT_NEAR(X(), 70, 0.01f);
    // Retargeting starts from the present 70 and also ends the pause: 0.2 of 0.4 s later X is
    // midway to 270, at 170.
    tween.Retarget({270, 0, 0}, 0.4f);
    Step(10);
    EXPECT_NEAR(X(), 170, 0.01f);
}

TEST_F(TweenTest, EndsWithoutCompletingWhenKilledOrOrphaned) {
    MoveX(100, 1).OnComplete(Note("killed"));
    Tween::KillAllOf(node);
    MoveX(50, 1).OnComplete(Note("completed")).Kill(true);
    EXPECT_EQ(X(), 50);

    const base::Task<> waiting = MoveX(100, 1).OnComplete(Note("orphan")).Wait();
    // Destroys the target from inside an update. The wait must still end, or its awaiter would
    // hang, while OnComplete stays silent.
    Tween::Float(node, 0, 1, 1, [this](float) { Destroy(node); });
    Run(2);
    EXPECT_TRUE(waiting.IsCompleted());
    EXPECT_THAT(notes, ElementsAre("completed"));
}

TEST_F(TweenTest, ASequencePlaysItsPartsInOrderAndSkipsNoneWhenCompleted) {
    const auto build = [this] {
        node->SetLocalPosition({});
        return Sequence::Create(node)
            .AppendCallback(Note("start"))
            .Append(MoveX(100, 0.2f).OnComplete(Note("moved")))
            .Join(Tween::Scale(node, 3.0f, 0.1f))
            .AppendInterval(0.1f)
            .Append(MoveX(50, 0.2f))
            .AppendCallback([this] { notes.push_back(std::to_string(base::ToInt(X()))); })
            .InsertCallback(0.1f, Note("inserted"))
            .OnComplete(Note("end"));
    };
    const auto inOrder = ElementsAre("start", "inserted", "moved", "50", "end");
    build();
    // 0.4 s: the second move runs from 0.3 to 0.5 s, after the interval, so X is midway from 100
    // to 50.
    Step(20);
    EXPECT_NEAR(X(), 75, 0.01f);
    EXPECT_EQ(node->LocalScale().x, 3);
    Step(5);
    EXPECT_THAT(notes, inOrder);

    notes.clear();
    build().Kill(true);
    EXPECT_THAT(notes, testing::UnorderedElementsAre("start", "inserted", "moved", "50", "end"));
    EXPECT_EQ(notes.back(), "end");
}

TEST_F(TweenTest, ASequenceMayLoopAndKillItself) {
    Sequence sequence = Sequence::Create(node).Append(MoveX(100, 0.1f));
    sequence.AppendCallback([&] {
        notes.push_back("round");
        // Kills the sequence from within its own callback; without that, 2 s would hold some
        // twenty rounds.
        if (notes.size() == 3) sequence.Kill();
    });
    sequence.SetLoops(Tween::kForever);
    Run(2);
    EXPECT_EQ(notes.size(), 3u);
    EXPECT_EQ(X(), 100);
}

TEST_F(TweenTest, APunchComesBackToRest) {
    Tween::PunchScale(node, base::Vec3(1.2f), 0.2f);
    Step(5);
    EXPECT_NEAR(node->LocalScale().x, 2.2f, 0.01f);
    Step(5);
    EXPECT_NEAR(node->LocalScale().x, 1, 1e-5f);
}

} // namespace
} // namespace tests
