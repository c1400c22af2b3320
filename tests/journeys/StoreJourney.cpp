// The store and the packs that the hall offers, by taps.
#include "config/content/MarketTables.h"
#include "tests/client/JourneyTest.h"
#include "tests/client/TableSwap.h"

namespace {

using backend::kJade, backend::kMoney;
using drive::Driver;

constexpr int kSilverKey = 11018, kHeroElixir = 11005;

class StoreJourney : public tests::JourneyTest {
protected:
    // A chest takes a while to open, so the tests wait until its close button can be tapped before
    // they go on.
    void UntilChestIsOpen() {
        driver.Until([] { return Driver::CanTap("m_CloseBtn"); }, "the chest to open", 5);
    }
    int Draws() { return Stored().lotto.at(0).total_times; }
};

TEST_F(StoreJourney, GoodsAreFreeForAnAdOrAtAPriceAndTheListStaysPut) {
    Give({{kMoney, 4000}});
    EnterHall();
    Play("tap UIStoreForm");
    ScrollTo("Hero Elixir");
    const base::Vec2 place = Driver::PointOn("Hero Elixir");
    Play("tap \"Hero Elixir\" \n tap m_Btn_Add \n tap m_Btn_Sure");
    TakeAward();
    EXPECT_EQ(Owned(kHeroElixir), 10);
    // The player starts with 1000 and was given 4000. Two packs at 1200 leave 2600, from which the
    // last check goes on.
    EXPECT_EQ(Owned(kMoney), 5000 - 2 * 1200);
    EXPECT_TRUE(Shows("Daily 2/3"));
    // Buying must not scroll the list back, so the entry has to be where it was before, give or
    // take 1.
    EXPECT_NEAR(Driver::PointOn("Hero Elixir").y, place.y, 1);

    ScrollTo("Pocket Money");
    Play("tap \"Pocket Money\"");
    TakeAward();
    EXPECT_TRUE(Shows("m_SoldOutGo"));
    Play("tap \"Purse of Gold\"");
    WatchAd();
    TakeAward();
    EXPECT_EQ(Owned(kMoney), 2600 + 500 + 1500);
}

TEST_F(StoreJourney, HalvedPricesRoundToTheEvenNeighbour) {
    EnterHall();
    // Half of 5 is 2.5 and half of 7 is 3.5. Rounding to the even neighbour gives 2 and 4, where
    // rounding halves up would give 3 and 4 and rounding down 2 and 3, so the two prices together
    // rule out both.
    const tests::TableSwap goods(&config::Tables::TbMarket, "Id,Tab,ItemPurchase,ItemResource,Amount,Discount\n"
                                                            "1,1,10001,10002,5,0.5\n"
                                                            "2,1,10001,10002,7,0.5");
    Play("tap Counter#0");
    EXPECT_EQ(TextOf("NoAdGo#0"), "2");
    EXPECT_EQ(TextOf("NoAdGo#1"), "4");
}

TEST_F(StoreJourney, ChestsTakeKeysBeforeDiamondsAndSendThePoorToTheDiamonds) {
    // With the 100 that the player starts with, this makes 800 jade. The first ten draws take 10
    // keys; one key is too few for ten more, so those cost the 800. The single draw takes the last
    // key and the ad pays for one more: 10 + 10 + 1 + 1 = 22 draws, with nothing left.
    Give({{kSilverKey, 11}, {kJade, 700}});
    EnterHall();
    Play("tap UIStoreForm");
    EXPECT_EQ(TextOf("m_OneCostTmp"), "x1");
    EXPECT_EQ(TextOf("m_TenCostTmp"), "10");

    Play("tap m_TenBtn");
    UntilChestIsOpen();
    EXPECT_EQ(TextOf("RegainBtn/Price"), "800");
    Play("tap m_RegainBtn");
    EXPECT_FALSE(Shows("m_CloseBtn"));
    UntilChestIsOpen();
    Play("tap m_CloseBtn \n tap m_OneBtn");
    UntilChestIsOpen();
    EXPECT_FALSE(Shows("m_RegainBtn"));
    Play("tap m_CloseBtn \n tap m_FreeBtn");
    WatchAd();
    UntilChestIsOpen();
    Play("tap m_CloseBtn");
    EXPECT_EQ(std::tuple(Draws(), Owned(kSilverKey), Owned(kJade)), std::tuple(22, 0, 0));
    EXPECT_EQ(TextOf("m_OneCostTmp"), "80");
    EXPECT_EQ(TextOf("ResNumTmp#0"), "0");

    Play("tap m_HelpBtn");
    EXPECT_EQ(TextOf("num"), "38.00%");
    Play("tap m_Btn_box2");
    EXPECT_EQ(TextOf("num"), "35.00%");
    Play("tap m_Btn_close \n tap m_OneBtn");
    EXPECT_TRUE(Driver::CanTap("Pinch of Diamonds"));
    EXPECT_EQ(Draws(), 22);
}

TEST_F(StoreJourney, BundlesRunUpToTheFirstLockedOneAndLeaveWhenBought) {
    EnterHall();
    Play("tap UIStoreForm \n tap m_RightBtn");
    EXPECT_EQ(TextOf("limitTipText"), "Reach chapter 3 to unlock");
    EXPECT_FALSE(Shows("Bundles/RightBtn"));

    Play("tap m_LeftBtn \n tap m_PriceTmp");
    Pay();
    TakeAward();
    EXPECT_EQ(Owned(kSilverKey), 2);
    EXPECT_TRUE(Shows("Chapter 3 Bundle"));
    // The bought bundle is gone and the next one has become the first, so nothing lies to the
    // left.
    EXPECT_FALSE(Shows("Bundles/LeftBtn"));
}

TEST_F(StoreJourney, AWelcomePackOpensTheOtherTiersAndPaysDayByDay) {
    EnterHall();
    Play("tap UIFirstRechargeForm");
    EXPECT_FALSE(Shows("PriceItemList"));
    Play("tap m_Btn_Buy");
    Pay();
    Play("tap m_Btn_GetAward");
    TakeAward();
    EXPECT_TRUE(Shows("m_TxtM_Tip"));
    Play("tap PriceItemList/Tier#2");
    EXPECT_EQ(TextOf("m_Btn_Buy"), "USD 14.99");

    Play("tap PriceItemList/Tier#0 \n sleep 72");
    driver.Relaunch();
    Play("hall \n tap UIFirstRechargeForm");
    // Both days have come due during the sleep, yet each takes its own claim. With the first day
    // that makes three payments of 60 on top of the starting 100.
    for (int day = 2; day <= 3; ++day) {
        Play("tap m_Btn_GetAward");
        TakeAward();
    }
    EXPECT_EQ(Owned(kJade), 100 + 3 * 60);
    EXPECT_FALSE(Shows("m_Btn_GetAward") || Shows("m_Btn_Buy") || Shows("m_TxtM_Tip"));
}

TEST_F(StoreJourney, LimitedOffersGoWhenBoughtOrExpired) {
    EnterHall(5);
    EXPECT_FALSE(Shows("m_Btn_PopupGift"));
    Play("set chapter 6 \n until form UIPopupGiftForm \n dismiss \n set chapter 9 \n until form UIPopupGiftForm \n "
         "dismiss");
    Play("tap m_Btn_PopupGift");
    EXPECT_EQ(TextOf("m_TxtM_Price"), "USD 9.99");
    Play("tap m_Btn_Next");
    EXPECT_EQ(TextOf("m_TxtM_Price"), "USD 4.99");

    // The offer on show is the second one, at 4.99. Once it is bought the other is alone, so the
    // price returns to 9.99 and m_Btn_Next goes.
    Play("tap m_Btn_Buy");
    Pay();
    TakeAward();
    EXPECT_EQ(Owned(kJade), 100 + 600);
    EXPECT_EQ(TextOf("m_TxtM_Price"), "USD 9.99");
    EXPECT_FALSE(Shows("m_Btn_Next"));

    // The remaining offer runs out during the sleep, and the wait gives the client time to notice
    // and close the form.
    Play("sleep 3 \n wait 2");
    EXPECT_FALSE(IsOpen("UIPopupGiftForm"));
    EXPECT_FALSE(Shows("m_Btn_PopupGift"));
}

} // namespace
