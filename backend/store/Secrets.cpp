/*
 * Keeps the order password in a JSON file in the home folder, creating it on the first run and
 * comparing given passwords with it afterwards.
 */
#include "backend/store/Secrets.h"

#include "base/Bytes.h"
#include "base/Files.h"
#include "base/Json.h"

namespace backend {

Secrets Secrets::LoadOrCreate(const std::filesystem::path& home) {
    const std::filesystem::path file = home / "secrets.json";
    // An existing file is never overwritten. 16 random bytes make 32 hex digits.
    if (!std::filesystem::exists(file))
        base::WriteFile(file, base::WriteJson({{"order_password", base::ToHex(base::SecureRandomBytes(16))}}),
                        base::FileAccess::OwnerOnly);

    // A fresh file is read back as well, so both paths pass the same check below.
    const std::optional<base::Json> json = base::TryParseJson(base::ReadFile(file).value_or(""));
    Secrets secrets{base::MemberOr<std::string>(json.value_or(nullptr), "order_password", "")};
    if (secrets.orderPassword.empty())
        throw std::runtime_error(file.string() + " is damaged; delete it to get new secrets");
    return secrets;
}

// Digests are compared so that the time taken says nothing about the password.
bool Secrets::IsOrderPassword(std::string_view given) const {
    return base::Sha256(given) == base::Sha256(orderPassword);
}

} // namespace backend
