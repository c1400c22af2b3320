/*
 * Turns a store price in RMB into the amount to charge or the text to show in the player's
 * currency. Both start from the configured currency, replace an unsupported one with USD, and look
 * up the conversion row for the RMB price. They part when no converted price exists: the charge is
 * left without an amount, while the display falls back to RMB.
 */
#include "shell/data/StorePriceUtil.h"

#include "base/Format.h"
#include "config/content/StoreTables.h"
#include "config/loading/GameTables.h"
#include "engine/widgets/Label.h"
#include "shell/registry/CustomGameEntry.h"
#include "shell/registry/GameConfig.h"
#include "startup/runtime/Logger.h"

namespace shell::StorePriceUtil {
namespace {

using base::Format;
using startup::Logger;

constexpr auto kTag = "StorePriceUtil";

// A currency without a column yields 0, which TryGetConvertedPrice treats as no price.
float PriceIn(const config::StoreTransConfig& row, CurrencyType currency) {
    switch (currency) {
    case CurrencyType::RMB: return static_cast<float>(row.RMB);
    case CurrencyType::USD: return row.USD;
    case CurrencyType::GBP: return row.GBP;
    case CurrencyType::CAD: return row.CAD;
    case CurrencyType::AUD: return row.AUD;
    case CurrencyType::NZD: return row.NZD;
    }
    return 0;
}

} // namespace

// USD stands in while there is no game config.
CurrencyType GetCurrentCurrencyType() {
    const GameConfig* config = CustomGameEntry::GameConfig();
    return config ? config->CurrentCurrencyType() : CurrencyType::USD;
}

std::string GetCurrentCurrencyCode() {
    return NormalizeCurrencyCode(GetCurrentCurrencyType());
}

// A currency is supported if GameConfig has a name for it.
CurrencyType NormalizeCurrencyType(CurrencyType currency) {
    if (TryGetCurrencyTypeName(currency)) return currency;
    Logger::Warning(Format("{0}:Unsupported ZR pay currency:{1}, fallback to USD", kTag, currency));
    return CurrencyType::USD;
}

// Relies on USD having a name in GameConfig's dictionary, since that is the fallback: without it,
// value() would throw.
std::string NormalizeCurrencyCode(CurrencyType currency) {
    return TryGetCurrencyTypeName(NormalizeCurrencyType(currency)).value();
}

std::optional<std::string> TryGetCurrencyTypeName(CurrencyType currency) {
    const auto* code = GameConfig::CurrencyTypeNameDic.Find(currency);
    return code ? std::optional<std::string>(*code) : std::nullopt;
}

const config::StoreTransConfig* TryGetStoreTransByRmb(int rmb) {
    return config::Tb().TbStoreTrans->GetStoreTransByRmbId(rmb);
}

// A missing row and a price of 0 or less both come back as no value, so callers that need to tell
// them apart must check the row themselves.
std::optional<float> TryGetConvertedPrice(const config::StoreTransConfig* row, CurrencyType currency) {
    const float price = row ? PriceIn(*row, currency) : 0;
    return price > 0 ? std::optional(price) : std::nullopt;
}

// The currency code is filled in either way; minorUnits stays empty when there is no price, and
// the caller has to check it. No other currency is substituted here, as that would change what is
// charged.
PaymentAmount TryGetPaymentMinorUnitsByRmb(int rmb) {
    const CurrencyType currency = NormalizeCurrencyType(GetCurrentCurrencyType());
    PaymentAmount amount{std::nullopt, NormalizeCurrencyCode(currency)};
    const config::StoreTransConfig* row = TryGetStoreTransByRmb(rmb);
    // Rounded, not truncated: 4.99 has no exact float, and a product just under 499 would
    // otherwise lose a unit.
    if (const std::optional<float> price = TryGetConvertedPrice(row, currency))
        amount.minorUnits = base::RoundToInt(*price * 100.0f);
    else if (row)
        Logger::Error(
            Format("{0}:Unsupported or missing pay currency price:{1} rmb:{2}", kTag, amount.currencyCode, rmb));
    else
        Logger::Error(Format("{0}:Missing StoreTrans config for pay rmb:{1}", kTag, rmb));
    return amount;
}

// Without a conversion row, an rmb of 6 is shown as ¥6. A row that lacks only the current
// currency's price uses its own RMB price first, and `rmb` itself if that is not positive either.
std::string FormatPriceByRmb(int rmb) {
    const CurrencyType currency = NormalizeCurrencyType(GetCurrentCurrencyType());
    const config::StoreTransConfig* row = TryGetStoreTransByRmb(rmb);
    if (const std::optional<float> price = TryGetConvertedPrice(row, currency))
        return FormatDisplayPrice(currency, *price);
    if (!row) Logger::Warning(Format("{0}:Missing StoreTrans config for display rmb:{1}, fallback to RMB", kTag, rmb));
    return FormatDisplayPrice(CurrencyType::RMB,
                              TryGetConvertedPrice(row, CurrencyType::RMB).value_or(static_cast<float>(rmb)));
}

// The range test depends on the order of the enum, from USD to NZD: a currency added outside it
// would be shown with ¥ and no decimals. Inside it, 4.5 becomes the currency's code followed by
// 4.50.
std::string FormatDisplayPrice(CurrencyType currency, float price) {
    if (currency < CurrencyType::USD || currency > CurrencyType::NZD) return Format("¥{0}", base::RoundToInt(price));
    return NormalizeCurrencyCode(currency) + " " + base::ToText(price, "0.00");
}

// A null label is ignored, so a screen without a price label may call this too.
void SetPriceText(engine::Label* label, int rmb) {
    if (label) label->SetText(FormatPriceByRmb(rmb));
}

} // namespace shell::StorePriceUtil
