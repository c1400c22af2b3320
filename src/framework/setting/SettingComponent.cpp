/*
 * Keeps typed settings in a map that is filled from a JSON file at creation and answers reads from
 * memory. Setters and removals only mark the map as changed; Save writes it out, when called or at
 * shutdown with changes pending. No getter converts a value from one kind to another.
 */
#include "framework/setting/SettingComponent.h"

#include "base/Files.h"
#include "base/Json.h"
#include "base/Log.h"
#include "engine/Engine.h"

namespace framework {
namespace {

std::filesystem::path File() {
    return engine::Engine::Get().Options().homeDirectory / "settings.json";
}

} // namespace

void SettingComponent::OnCreate() {
    FrameworkComponent::OnCreate();
    // A file that yields no content counts as an empty object, so its absence gives no warning.
    const std::optional<base::Json> stored = base::TryParseJson(base::ReadFile(File()).value_or("{}"));
    if (!stored || !stored->is_object())
        return base::Log(base::LogLevel::Warning, "'{}' is damaged; starting with default settings.", File().string());
    // Null, arrays and objects match no case and are dropped, so the next save leaves them out. A
    // number that fails its conversion is held as 0, and its getter then answers 0 instead of the
    // caller's default.
    for (const auto& [name, value] : stored->items()) {
        if (value.is_boolean()) m_values[name] = value.get<bool>();
        if (value.is_number_integer()) m_values[name] = base::TryFromJson<int>(value).value_or(0);
        if (value.is_number_float()) m_values[name] = base::TryFromJson<float>(value).value_or(0);
        if (value.is_string()) m_values[name] = value.get<std::string>();
    }
}

void SettingComponent::OnShutdown() {
    if (m_changed) Save();
}

bool SettingComponent::Save() {
    base::Json stored = base::Json::object();
    for (const auto& [name, value] : m_values)
        stored[name] = std::visit([](const auto& held) { return base::ToJson(held); }, value);
    try {
        base::WriteFile(File(), base::WriteJson(stored));
    } catch (const std::exception& error) {
        base::Log(base::LogLevel::Error, "Cannot save the settings: {}", error.what());
        return false;
    }
    // Reached only after a successful write: after a failed one a pending change stays marked, and
    // OnShutdown tries again.
    m_changed = false;
    return true;
}

bool SettingComponent::RemoveSetting(const std::string& name) {
    m_changed = true;
    return m_values.erase(name) > 0;
}

void SettingComponent::RemoveAllSettings() {
    m_changed = true;
    m_values.clear();
}

void SettingComponent::Set(const std::string& name, Value value) {
    m_changed = true;
    m_values[name] = std::move(value);
}

template <class T>
T SettingComponent::Get(const std::string& name, T defaultValue) const {
    // HasSetting guards at(), which throws for an absent name. get_if is null for another kind:
    // after SetInt with 3, GetFloat with a default of 0.5 answers 0.5.
    const T* value = HasSetting(name) ? std::get_if<T>(&m_values.at(name)) : nullptr;
    return value ? *value : defaultValue;
}

bool SettingComponent::GetBool(const std::string& name, bool defaultValue) const {
    return Get(name, defaultValue);
}

int SettingComponent::GetInt(const std::string& name, int defaultValue) const {
    return Get(name, defaultValue);
}

float SettingComponent::GetFloat(const std::string& name, float defaultValue) const {
    return Get(name, defaultValue);
}

std::string SettingComponent::GetString(const std::string& name, std::string defaultValue) const {
    return Get(name, std::move(defaultValue));
}

} // namespace framework
