// The helpers that connect screens, data blocks and the battle to the player's state: awards and items, purchases,
// named events, red dots, jumps between screens and the settlement of a run. There is no state here.
#pragma once

#include "base/Any.h"
#include "base/Delegate.h"
#include "base/Json.h"
#include "base/Math.h"
#include "base/Task.h"
#include "shell/constants/Enums.h"
#include "shell/util/Option.h"
#include "startup/runtime/RegistFunction.h"

namespace config {
struct ChapterChallengeConfig;
struct ItemConfig;
struct MarketConfig;
} // namespace config

namespace engine {
class Image;
class Label;
class Node;
} // namespace engine

namespace server {
class RedDotManager;
struct Attribute1;
struct AttributeAvatar;
struct Main;
struct UserInfo;
enum class ECustomSingleType;
enum class EFirstType;
enum class ERedDotBundleType;
enum class ERedDotSingleType;
enum class ESecondType;
} // namespace server

namespace ui {
struct UIFormData;
enum class ETitleType;
} // namespace ui

namespace shell {

// (item id, amount) pairs in the server's order, neither merged nor sorted.
using AwardList = std::vector<std::pair<int, int>>;
using MailAwardList = std::vector<std::tuple<int, int, std::string>>;

namespace DataUtil {

using JsonCallback = base::Action<const base::Json&>;
using startup::RegistFunction;

// --- The player's state

namespace detail {
base::Object* FindServerData(const std::type_info& type);
}

// The data block of that class. A logout replaces it, so keep it across frames only as a base::Ref.
template <class T>
T* GetServerData() {
    return static_cast<T*>(detail::FindServerData(typeid(T)));
}
// Before login these are empty, and the snapshot has no main record.
server::UserInfo* GetUserInfo();
const server::Main* GetMain();
server::RedDotManager* GetRedDotManager();
// What the player wears; all zero before login.
server::AttributeAvatar GetAvatar();
int GetWeaponStatus(int weaponId);

// --- Awards

// Reads [[id, amount], ...]. It never fails: what is malformed is logged and left out.
AwardList ParseAwardData(const base::Json& data);
// Reads [[id, amount, text], ...], and throws if the text is anything else.
MailAwardList CreateAwardByAwardStr(std::string_view text);
std::vector<std::vector<int>> TupleToArray(const AwardList& list);

// The popup for a reply's award list. False, with no popup, when the list is empty.
bool OpenUIAward(const base::Json& data, base::Action<> onClose = {}, ui::ETitleType title = {});
// The same, once the hall is up: for what a login brings of an earlier purchase or run.
void OpenUIAwardInHall(const base::Json& data, ui::ETitleType title = {}, base::Action<> onClose = {});
// Opens the popup even for an empty list.
void OpenUIAward(const AwardList& awards, base::Action<> onClose = {});
// The level-up popup, which waits its turn in the hall.
void OpenUIUpgrade(const base::Json& data, int level, base::Action<> onClose = {});
// The floating preview of what a box holds.
void OpenBoxAward(const AwardList& awards, base::Vec3 worldPosition);

// --- Items and attributes

// Logs an error when there is no such row.
Option<const config::ItemConfig*> ItemConfig(int itemId);
void SetItemIcon(int itemId, engine::Image* image);
void OpenItemDetail(int itemId);
// The field of the main record, or of the club parameters, that counts this item.
std::optional<std::string> CheckItemIsResource(int itemId);
std::optional<std::string> CheckItemIsAllianceParams(int itemId);
// A sprite name, such as "weapon_quality_3".
std::string GetQuality(QualityPrefix prefix, int quality);
std::string GetQuality(QualityPrefix prefix, std::string_view quality);

// Whether the player owns fewer than needed. With `jump`, a shortage also leads to where the item is obtained.
bool CheckIsShortage(int itemId, std::int64_t needed, bool jump = true);
// "2/3", the first number in red when it falls short.
void SetShortageText(engine::Label* label, int owned, int needed, bool format = true);

// An attribute's display name and its amount as text; both empty for an unknown attribute.
std::pair<std::string, std::string> GetAttrChnNameAndAmountStr(std::string_view name, float amount,
                                                               bool formatInt = false, int precision = 0);
std::string GetAttrValue(const server::Attribute1& record, std::string_view name, bool formatInt = false,
                         int precision = 0);

// --- Purchases

// Goods with a price ask for a quantity first; free ones are bought `count` times at once.
void PurchaseMarketGoodsExt(const Option<const config::MarketConfig*>& goods, int count, JsonCallback success = {},
                            JsonCallback failure = {});
void MarketBuy(const config::MarketConfig* goods, int count, JsonCallback success = {}, JsonCallback failure = {});
// Buys a store product for `money` yuan and shows what arrived. Neither callback runs if a minor's limits forbid it.
void RechargeOrderExt(int storeId, int money, JsonCallback success = {}, JsonCallback failure = {});

bool IsAdLimited(int advertisementId, int limit);
bool IsOnSaleLimited(int onSaleId);
bool IsStoreDisplay(int storeId);
bool IsMarketSoldOut(int marketId);
// Draws left until the pool's guaranteed one.
int LottoRemainTimes(int lottoId);

// --- Named events

// The messenger id of an event that is named by text.
std::uint32_t EventId(std::string_view eventName);
void RegisterEvent(std::string_view eventName, RegistFunction handler);
void UnRegisterEvent(std::string_view eventName, const RegistFunction& handler);
// Answers the handlers' results; nothing when there is no handler.
std::optional<std::vector<base::Any>> SendEvent(std::string_view eventName, const base::Any& sender = {});

// By the member's description, which is answered; empty for a number that is no member.
std::string RegisterIncreEvent(server::EFirstType type, RegistFunction handler);
std::string RegisterIncreEvent(server::ESecondType type, RegistFunction handler);
std::string RegisterIncreEvent(server::ECustomSingleType type, RegistFunction handler);
void UnRegisterIncreEvent(server::EFirstType type, const RegistFunction& handler);
void UnRegisterIncreEvent(server::ESecondType type, const RegistFunction& handler);
void UnRegisterIncreEvent(server::ECustomSingleType type, const RegistFunction& handler);
std::string GetSubTypeEventName(server::EFirstType type, std::string_view fieldName);

// --- Red dots and jumps

bool CheckRedDot(server::ERedDotSingleType type);
bool CheckRedDot(server::ERedDotBundleType type);
// Also shows or hides the badge, which stays hidden while its feature is locked.
bool CheckRedDot(server::ERedDotSingleType type, engine::Node* badge);
bool CheckRedDot(server::ERedDotBundleType type, engine::Node* badge);
// False only when the badge belongs to a locked feature.
bool CheckFunctionShow(const engine::Node* badge);

// Opens the place where a currency is obtained; false for an item that has none.
bool OpenSourceOf(int itemId);
// The same, and says that the item is short.
void SkipUI(int itemId);
// The club screens set this: it turns the open club screen, if there is one, to its donation page.
void SetJumpToAllianceDonate(base::Action<> jump);
// Opens a feature's form and answers its serial id, or says how to unlock the feature and answers 0. A feature that is
// open but whose banner has yet to come leads to the hall instead: what covers the hall closes, so that the banner can
// come, and the answer is the hall's serial id.
int OpenUIByFunction(std::string_view functionName, std::shared_ptr<ui::UIFormData> formData = {});

// --- The end of a run

// Reports the run and leads back to the hall. `challenge` is null for a chapter run.
void OpenUIBattleResult(int chapter, int distance, bool isWin, int killMonster, int killWarden, int killBoss, int money,
                        const config::ChapterChallengeConfig* challenge = nullptr, base::Action<> onFailed = {});
// After a login: sends once more each result of this player's runs that the server has not answered for (KeptResults),
// and shows what it brought once it counts. A run's result counts once on the server, so one that had reached it after
// all is refused as a run already over, with what it brought then. `heard` is called once the server has answered for
// each, or failed at it, with the state that came with the answer applied; at once if none is due. A result lost on
// the way is asked for again, until an answer comes or the replies are given up, which ends the login.
void SendUnsentResult(base::Action<> heard = {});
// An action that leaves the battle now being fought. It does nothing once that battle is over, so it may be called
// late or twice.
base::Action<> LeaveBattleAction();

// --- Looks

void SetUIGray(engine::Node* node, bool grey);
// The task fails, and the label stays as it was, if there is no such material.
base::Task<> SetNewFontMaterial(engine::Label* label, std::string materialName);
// Only loads the material.
base::Task<> SetNewMaterial(std::string materialName);

} // namespace DataUtil
} // namespace shell
