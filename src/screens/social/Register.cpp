/*
 * Registers the component classes of the social screens with the engine and gives the shell its
 * way into the club's donation screen. The work is done in one function, grouped by club, mail,
 * ranking and player screens. The jump is a callback handed to the shell, so the shell's code
 * needs no knowledge of UIAllianceForm.
 */
#include "screens/social/Register.h"

#include "engine/layout/Registry.h"
#include "engine/widgets/Flow.h"
#include "engine/widgets/InputField.h"
#include "engine/widgets/Slider.h"
#include "screens/social/club/MemberItem.h"
#include "screens/social/club/UIAllianceBaseForm.h"
#include "screens/social/club/UIAllianceBossForm.h"
#include "screens/social/club/UIAllianceBossTaskForm.h"
#include "screens/social/club/UIAllianceCreateForm.h"
#include "screens/social/club/UIAllianceDonateForm.h"
#include "screens/social/club/UIAllianceForm.h"
#include "screens/social/club/UIAllianceMemberForm.h"
#include "screens/social/club/UIAllianceSearchForm.h"
#include "screens/social/club/UIAllianceSettingForm.h"
#include "screens/social/club/UIAllianceStoreForm.h"
#include "screens/social/club/UIAllianceTechnologyForm.h"
#include "screens/social/mail/UIMailDetailForm.h"
#include "screens/social/mail/UIMailForm.h"
#include "screens/social/people/CommunityForms.h"
#include "screens/social/people/UIAwardCodeForm.h"
#include "screens/social/people/UIChatroomForm.h"
#include "screens/social/people/UIInviteForm.h"
#include "screens/social/people/UINameChangeForm.h"
#include "screens/social/people/UIRoleSeeForm.h"
#include "screens/social/rank/RankItems.h"
#include "screens/social/rank/UIRankAwardForm.h"
#include "screens/social/rank/UIRankBaseForm.h"
#include "screens/social/rank/UITypeRankForm.h"
#include "shell/data/DataUtil.h"
#include "ui/Controls.h"
#include "ui/display/UICharacterComp.h"
#include "ui/list/CustomLoopViews.h"
#include "ui/tabs/PaymentTab.h"
#include "ui/widgets/FormButtons.h"

namespace screens {

void RegisterSocialScreens() {
    using engine::RegisterComponents;
    // Rows and small controls are listed beside the forms that use them, since each component
    // class is registered by its own type. A new one has to be added here too.
    RegisterComponents<UIAllianceForm, AllianceBtnControl, UIAllianceBaseForm, MemberItem, UIAllianceSearchForm,
                       AllianceItem, UIAllianceCreateForm, UIAllianceSettingForm, UIAllianceMemberForm,
                       AlliancePositionItem>();
    // The rest of the club's screens: technology, donations, store and boss.
    RegisterComponents<UIAllianceTechnologyForm, TechnologyItem, TechnologyAttrItem, UIAllianceDonateForm, DonateItem,
                       UIAllianceStoreForm, AllianceStoreItem, UIAllianceBossForm, UIAllianceBossTaskForm,
                       AllianceBossTaskItem>();
    RegisterComponents<UIMailForm, UIMailItem, UIMailDetailForm, MailAwardItem>();
    RegisterComponents<UIRankBaseForm, UITypeRankForm, TopThreeItem, UserRankItem, UIRankAwardForm,
                       RankProgressTaskItem>();
    RegisterComponents<UIRoleSeeForm, RoleSeeWeaponItem, UIChatroomForm, ChatItem, EmojiItem, UIInviteForm, InviteItem,
                       UIAwardCodeForm, UINameChangeForm, UIGamingCommunityForm, UIVipCommunityForm>();

    // The lambda captures nothing, so the shell can keep it however long the screens come and go.
    shell::DataUtil::SetJumpToAllianceDonate([] {
        // The club form is looked up at the moment of the jump, not at registration. If it isn't
        // loaded, the jump does nothing.
        if (UIAllianceForm* club = UIAllianceForm::Loaded()) club->OnJumpToAllianceDonate();
    });
}

} // namespace screens
