// The player's preferences by name, kept in "settings.json" in the home directory. They are read at creation and
// written by Save and when the client quits. A value that is absent, or of another kind, reads as the default.
#pragma once

#include "framework/FrameworkComponent.h"

#include <map>
#include <variant>

namespace framework {

class SettingComponent : public FrameworkComponent {
public:
    bool HasSetting(const std::string& name) const { return m_values.contains(name); }
    bool RemoveSetting(const std::string& name);
    void RemoveAllSettings();

    bool GetBool(const std::string& name, bool defaultValue = false) const;
    int GetInt(const std::string& name, int defaultValue = 0) const;
    float GetFloat(const std::string& name, float defaultValue = 0) const;
    std::string GetString(const std::string& name, std::string defaultValue = {}) const;

    void SetBool(const std::string& name, bool value) { Set(name, value); }
    void SetInt(const std::string& name, int value) { Set(name, value); }
    void SetFloat(const std::string& name, float value) { Set(name, value); }
    void SetString(const std::string& name, std::string value) { Set(name, std::move(value)); }

    // False, and logged, if the file cannot be written.
    bool Save();

protected:
    void OnCreate() override;
    void OnShutdown() override;

private:
    using Value = std::variant<bool, int, float, std::string>;

    template <class T>
    T Get(const std::string& name, T defaultValue) const;
    void Set(const std::string& name, Value value);

    std::map<std::string, Value> m_values;
    bool m_changed = false;
};

} // namespace framework
