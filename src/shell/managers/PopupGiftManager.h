// Limited-time packs, offered when the player gains a weapon or reaches a chapter. The manager keeps each role's open
// offers in the local store and pops their form up once the hall is free. Reach it, after login, through
// CustomGameEntry::Get<PopupGiftManager>().
#pragma once

#include "base/Any.h"
#include "base/Fields.h"
#include "base/Task.h"
#include "framework/FrameworkComponent.h"
#include "shell/constants/Enums.h"

namespace shell {

class PopupGiftManager : public framework::FrameworkComponent {
public:
    struct PopupGiftDataInfo {
        std::int64_t endTimeStamp = 0; // Unix seconds
        int StoreConfigId = 0;
        VORLEK_FIELDS(endTimeStamp, StoreConfigId)

        bool GetIsExpired() const;
        bool GetIsPurchased() const;
        std::string GetLeftTimeStr() const;
    };

    // The open offers, oldest first.
    const std::vector<PopupGiftDataInfo>& GetPopupGiftInfos();
    base::Task<bool> GetIsHasPopup();
    // Drops the offers that were bought or have expired.
    void UpdateConfigs();
    // Pops the form up if a new offer waits, or keeps trying until the hall is free.
    void CheckAndShowPopup();

protected:
    void OnCreate() override;

private:
    // Loads the offers of the logged-in role, unless they are the ones held.
    void InitData();
    void SyncDataFromStorage();
    void SaveDataToStorage() const;

    void OnWeaponChange(const base::Any& payload);
    void OnMainChapterChange(const base::Any& payload);
    void Offer(EStoreDisplayType occasion, const std::vector<int>& values);
    bool CheckStoreConfigEnable(const PopupGiftDataInfo& offer) const;

    bool CheckCanShowPopup();
    void StartTimerCheck();
    void PauseTimerCheck();

    std::vector<PopupGiftDataInfo> _popupGiftDataInfos;
    std::optional<std::string> m_loadedRole;
    bool _isReadyToShowPopUp = false;
    std::optional<int> _timerId;
};

} // namespace shell
