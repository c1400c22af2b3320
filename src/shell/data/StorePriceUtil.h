// Real-money prices. The store tables give every price in whole yuan; this turns it into what the player sees and pays
// in the currency they chose.
#pragma once

#include <optional>
#include <string>

namespace config {
struct StoreTransConfig;
}

namespace engine {
class Label;
}

namespace shell {

enum class CurrencyType;

namespace StorePriceUtil {

struct PaymentAmount {
    // In hundredths; nothing when the price does not exist in that currency.
    std::optional<int> minorUnits;
    std::string currencyCode;
};

CurrencyType GetCurrentCurrencyType();
std::string GetCurrentCurrencyCode();
// An unsupported currency becomes USD, with a warning.
CurrencyType NormalizeCurrencyType(CurrencyType currency);
std::string NormalizeCurrencyCode(CurrencyType currency);
std::optional<std::string> TryGetCurrencyTypeName(CurrencyType currency);

const config::StoreTransConfig* TryGetStoreTransByRmb(int rmb);
std::optional<float> TryGetConvertedPrice(const config::StoreTransConfig* row, CurrencyType currency);
PaymentAmount TryGetPaymentMinorUnitsByRmb(int rmb);

// "USD 4.99"; in yuan where the chosen currency has no such price.
std::string FormatPriceByRmb(int rmb);
std::string FormatDisplayPrice(CurrencyType currency, float price);
void SetPriceText(engine::Label* label, int rmb);

} // namespace StorePriceUtil
} // namespace shell
