// What a player who pays nothing does in the hall between two runs: claims whatever is waiting, opens chests and spends
// the proceeds on growth, one step of each kind in turn. No ads, no club, no challenges, and no stamina is bought.
//
// Each step is the server's own command, so it is checked and charged as if a button had sent it.
#pragma once

namespace drive {

class Driver;

// Needs the server in this process, and a player who is logged in.
void DoChores(Driver& driver);

} // namespace drive
