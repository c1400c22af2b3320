// A fixture with the merge bag open in a real run, and hands to play it with.
#pragma once

#include "battle/ui/bag/BattleStoreWeaponItem.h"
#include "battle/ui/bag/UIBattleStoreBagForm2.h"
#include "tests/battle/ArenaTest.h"

namespace tests {

class ShopTest : public ArenaTest {
protected:
    using Piece = battle::BattleStoreWeaponItem;
    using Lines = std::vector<std::string>;

    void SetUp() override;

    static battle::UIBattleStoreBagForm2& Form();
    // A weapon's name with its level, as in "Sword1", or a shape's id after "#".
    static void Offer(const Lines& offers);
    static Lines Offers();
    static Piece& OfferAt(int index);
    static Piece& WeaponAt(int row, int col);
    // The grid of the run's data, two characters a cell: blank if locked, a weapon's initial and level at its anchor,
    // else a dot.
    static Lines Grid();

    // Puts the piece's first filled cell roughly on that cell of the grid, or of the background in drag-cell mode.
    void Put(const Piece& piece, int row, int col);
    // Drops it with its centre on a screen point.
    void Carry(const Piece& piece, base::Vec2 centre);
    static base::Vec2 GripOf(const Piece& piece);
    // Lets every animation end, in few frames.
    static void Settle();
};

} // namespace tests
