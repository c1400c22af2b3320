/*
 * Hands the component types of the activity screens to the engine's registry, in groups that
 * roughly follow the headers included above.
 */
#include "screens/hall/activities/Register.h"

#include "engine/layout/Registry.h"
#include "engine/widgets/Slider.h"
#include "screens/hall/activities/UICanteenForm.h"
#include "screens/hall/activities/UIChapterChallengeForm.h"
#include "screens/hall/activities/UIDailySignForm.h"
#include "screens/hall/activities/UIDouYinAwardForm.h"
#include "screens/hall/activities/UIHandBookForm.h"
#include "screens/hall/activities/UIMainMenuForm.h"
#include "screens/hall/activities/UIPatrolForm.h"
#include "screens/hall/activities/UIPatrolFormAni.h"
#include "screens/hall/activities/UIServiceOpeningActivityForm.h"
#include "screens/hall/activities/UIStrengthStoreForm.h"
#include "screens/hall/activities/UITaskForm.h"
#include "ui/Controls.h"
#include "ui/list/CustomLoopViews.h"

namespace screens {

// A new form, row or chest class of these screens has to be added to a list here as well, or the
// layout loader does not know it. The call belongs before the first of these layouts is loaded.
void RegisterActivityScreens() {
    using engine::RegisterComponents;
    RegisterComponents<UIMainMenuForm, UIRunesForm, UIDouYinAwardForm>();
    RegisterComponents<UIPatrolForm, UIPatrolFormAni, IdleResItem, UICanteenForm, MealItem>();
    RegisterComponents<UIStrengthStoreForm, BuyStrengthItem, GetStrengthItem>();
    // The title line and the line of cards are separate components, because the challenge list
    // builds its lines from two templates.
    RegisterComponents<UIChapterChallengeForm, ChapterChallengeTitleItem, ChapterChallengeList, ChapterChallengeItem,
                       UIChapterChallengeStartForm, ChallengeBuffItem>();
    // ChestItem is in none of these lists. AccSignItem, which shows itself through ChestItem's
    // ShowChest, is registered in its own right.
    RegisterComponents<UIDailySignForm, DailySignItem, AwardItemSign, AccSignItem>();
    RegisterComponents<UITaskForm, TaskItem, AchievementTaskItem, TaskIntegralItem>();
    RegisterComponents<UIServiceOpeningActivityForm, ServiceOpeningActivityTaskItem,
                       ServiceOpeningActivityTaskSwitchItem, ServiceOpeningTaskIntegralItem, EndItem>();
    RegisterComponents<UIHandBookForm, HandBookItem, UIEnemyDetailForm>();
}

} // namespace screens
