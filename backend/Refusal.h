// Why a command is turned down. Every code has its text in content/tables/TbCode.csv, which the client shows as a
// toast.
#pragma once

#include "base/Enum.h"
#include "base/Json.h"

namespace backend {

VORLEK_ENUM(Code,
            // Any command
            BadRequest = 1001, UnknownCommand, RequestLost, ServerFault, NotFound, NotEnough, LimitReached,
            AlreadyClaimed, NotReady, Locked, NotAllowed,
            // Runs and stamina
            NoStamina = 1101, NoRun, NoMeal,
            // Growth
            AtMaximum = 1151, LevelTooLow,
            // Clubs, names and codes
            NoClub = 1401, InClub, NoRight, ClubFull, BelowClubLevel, BadName, NameTaken, UnknownCode,
            // Orders
            NotPaid = 1201);

/// Thrown by a handler. Whatever the handler had changed by then is undone. `data`, if any, goes with the refusal.
struct Refusal {
    Code code;
    base::Json data = nullptr;
};

inline void Require(bool condition, Code code) {
    if (!condition) throw Refusal{code};
}

/// `*found`, or a refusal if there is no such row or record.
template <class Pointer>
auto& Existing(Pointer&& found) {
    Require(static_cast<bool>(found), Code::NotFound);
    return *found;
}

} // namespace backend
