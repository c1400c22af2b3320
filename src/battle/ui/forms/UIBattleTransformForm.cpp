/*
 * Puts the worn hero's idle animation on show in one form, and in the other keeps hidden content
 * alive until a set time after it was built. The two share no state.
 */
#include "battle/ui/forms/UIBattleTransformForm.h"

#include "config/content/HeroTables.h"
#include "config/loading/GameTables.h"
#include "engine/animation/Animator.h"
#include "engine/time/Time.h"
#include "playerdata/growth/HeroServerData.h"
#include "shell/data/DataUtil.h"
#include "shell/util/AnimationUtil.h"
#include "shell/util/SceneUtil.h"

namespace battle {
namespace {

constexpr float kPreloadSeconds = 5;

} // namespace

void UIBattleTransformForm::OnOpen(const base::Any& userData) {
    UIFixBaseForm::OnOpen(userData);
    SetRender();
}

void UIBattleTransformForm::SetRender() {
    auto* heroes = shell::DataUtil::GetServerData<playerdata::HeroServerData>();
    const auto worn = heroes ? heroes->CurWearHero() : nullptr;
    // With no hero data, no worn hero or no table row, the skeleton is left as it is.
    if (const config::HeroConfig* hero = worn ? config::Tb().TbHero->GetOrDefault(worn->hero_id) : nullptr)
        shell::Util::SetSkeletonDataAsset(m_Ske_Main, hero->Spine, "funnyidle", false);
}

void UIBattlePreloadContainerForm::OnInit(const base::Any& userData) {
    UIFixBaseForm::OnInit(userData);
    shell::UtilsExtension::HideAllChildren(GetNode());
    // Taken when the form is built, not when it opens, so the time in between counts.
    time = engine::Time::Now();
}

void UIBattlePreloadContainerForm::OnOpen(const base::Any& userData) {
    UIFixBaseForm::OnOpen(userData);
    CloseWhenDue(Showing());
}

base::Task<> UIBattlePreloadContainerForm::CloseWhenDue(base::Owner showing) {
    // Waits for what is left of the five seconds: built at 10 and opened at 12, it closes after 3.
    co_await engine::Time::Delay(time + kPreloadSeconds - engine::Time::Now());
    Close();
}

} // namespace battle
