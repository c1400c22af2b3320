// For the source files of the activity, offer and social screens: the few calls that nearly all of them make.
#pragma once

#include "config/loading/GameTables.h"
#include "server/commands/WebApi.h"
#include "server/reddot/EventTypes.h"
#include "server/reddot/RedDotTypes.h"
#include "server/routing/DataBase.h"
#include "shell/constants/BusinessConstants.h"
#include "shell/data/DataUtil.h"
#include "ui/Controls.h"
#include "ui/item/Creator.h"

namespace screens::support {

namespace BasicName = shell::BusinessConstants::BasicName;
namespace DataUtil = shell::DataUtil;
using base::Format, config::Tb;
using server::Api, server::Block, server::EFirstType, server::ERedDotSingleType;
using ui::EUIFormId, ui::SetShown, ui::SetText, ui::Creator::CreateDefaultItemList;

inline constexpr int kJade = 10002, kEnergy = 10003;

// An integer of TbBasic.
int Basic(std::string_view key);

// Without the pairs that lack an item or an amount.
ui::ItemPairs PositivePairs(ui::ItemPairs pairs);

// The success callback of a claim: the award popup, and then `then` if its owner still lives.
server::Reply ShowAward(base::Action<> then = {});

void PlayAd(int advertisementId, base::Action<> watched);

// A button that cannot be used is grey.
void SetUsable(ui::UIButtonSuper* button, bool usable);

// For a list that is about to show something else altogether.
void ScrollToTop(ui::CommonItemList* list);

// Tabs that hang from a dialog's lower edge: the chosen one drops a little further.
void HangTabs(const std::vector<ui::UIButtonSuper*>& tabs, int chosen, const engine::SpritePtr& normal,
              const engine::SpritePtr& selected);

} // namespace screens::support
