// The reward stages of the invite programme, and the mails sent to every player.
#pragma once

#include "config/table/Table.h"

namespace config {

struct InviteConfig : ConfigRowBase {
    // The reward columns have names of their own, which is why GetItemList passes InviteReward and
    // InviteAmount as the name prefixes to collect.
    VORLEK_COLUMNS(InviteConfig, (int, Id), (int, NumberOfInvitees), (int, Level), (std::string, Describe),
                   (int, InviteReward1), (int, InviteAmount1), (int, InviteReward2), (int, InviteAmount2),
                   (int, InviteReward3), (int, InviteAmount3), (int, InviteReward4), (int, InviteAmount4));
};

class TbInvite : public Table<InviteConfig> {
public:
    using Table::Table;

    // Builds a new list on each call; keep the result when it is needed repeatedly.
    RewardList GetItemList(const InviteConfig& config) const;
};

struct PublicMailConfig : ConfigRowBase {
    // Award is a single text column, unlike the numbered pairs of InviteConfig.
    VORLEK_COLUMNS(PublicMailConfig, (int, Id), (std::string, Title), (std::string, Content), (int, SendTime),
                   (int, ExpireTime), (std::string, Award));
};

class TbPublicMail : public Table<PublicMailConfig> {
public:
    using Table::Table;
};

} // namespace config
