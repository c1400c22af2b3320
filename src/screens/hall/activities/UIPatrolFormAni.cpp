/*
 * Plays a repeating scene in which monsters walk in, the dog attacks and the hit effects go off.
 * OnEnable starts the loop and OnDisable stops the loop, the sequence and the walks.
 */
#include "screens/hall/activities/UIPatrolFormAni.h"

#include "engine/time/Time.h"

namespace screens {

void UIPatrolFormAni::OnEnable() {
    // WalkIn moves monsters relative to where they stand, so each showing must begin from the
    // fixed start positions.
    for (std::size_t i = 0; i < monsters.size(); ++i)
        monsters[i]->SetLocalPosition(StartPos.at(i)->LocalPosition());
    Repeat(m_showing);
}

void UIPatrolFormAni::OnDisable() {
    // Repeat has no end of its own, so its owner is restarted here.
    m_showing.Restart();
    sequence.Kill();
    for (const engine::Tween& move : std::exchange(moves, {}))
        move.Kill();
}

base::Task<> UIPatrolFormAni::Repeat(base::Owner showing) {
    // Rounds start 0.2 seconds after showing and then every 8 seconds.
    for (float pause = 0.2f;; pause = 8) {
        co_await engine::Time::Delay(pause);
        UIAnimation();
    }
}

void UIPatrolFormAni::UIAnimation() {
    sequence.Kill();
    sequence = engine::Sequence::Create(this)
                   .AppendInterval(0.1f)
                   .AppendCallback({this, &UIPatrolFormAni::WalkIn})
                   .AppendInterval(GetTargetTime)
                   .AppendCallback({this, [this] { DogAni->Play(aniNameAttack, false); }})
                   .AppendInterval(base::Deref(DogAni->FirstClip()).length)
                   .AppendCallback({this, &UIPatrolFormAni::Hit})
                   .AppendCallback({this, [this] { DogAni->Play(aniNameIdle, true); }});
}

void UIPatrolFormAni::WalkIn() {
    moves.clear();
    for (std::size_t i = 0; i < monsters.size(); ++i) {
        monsters[i]->SetLocalPosition(monsters[i]->LocalPosition() + base::Vec3(xOffset, 0, 0));
        moves.push_back(
            engine::Tween::LocalMoveX(monsters[i], TargetPos.at(i)->LocalPosition().x, GetTargetTime).SetSnapping());
    }
    for (const auto& effect : effectAnis)
        effect->GetNode()->SetActive(false);
}

void UIPatrolFormAni::Hit() {
    for (const auto& flash : LightsEffect)
        flash->Play();
    for (const auto& figure : anis)
        figure->SetTrigger("isHit");
    for (const auto& effect : effectAnis) {
        // WalkIn switched the effect off, so it is switched on before its trigger is set.
        effect->GetNode()->SetActive(true);
        effect->SetTrigger("HitEff");
    }
}

} // namespace screens
