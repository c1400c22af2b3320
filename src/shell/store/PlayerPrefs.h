// The local store's second home: values kept among the framework's settings instead of in files of their own.
#pragma once

#include "base/Json.h"
#include "framework/setting/SettingComponent.h"
#include "startup/runtime/Logger.h"

namespace shell::LocalDataSaveUtil {

namespace detail {
inline framework::SettingComponent& Prefs() {
    return framework::Registry::Get<framework::SettingComponent>();
}
} // namespace detail

inline bool HasDataPlayerPrefs(const std::string& dataName) {
    return detail::Prefs().HasSetting(dataName);
}
inline void SavePlayerPrefs() {
    detail::Prefs().Save();
}

// A record is kept as JSON text and saved at once; a basic value waits for the next save.
template <class T>
void SetDataPlayerPrefs(const std::string& dataName, const T& data) {
    framework::SettingComponent& prefs = detail::Prefs();
    if constexpr (std::is_same_v<T, int> || std::is_same_v<T, bool>)
        prefs.SetInt(dataName, data);
    else if constexpr (std::is_same_v<T, float>)
        prefs.SetFloat(dataName, data);
    else if constexpr (std::is_convertible_v<T, std::string>)
        prefs.SetString(dataName, data);
    else {
        prefs.SetString(dataName, base::WriteJson(base::ToJson(data)));
        prefs.SetString(dataName + "_type", base::TypeName(typeid(T)));
        prefs.Save();
    }
}

// T's default, with a line in the log, when the value is missing or unreadable.
template <class T>
T GetDataPlayerPrefs(const std::string& dataName) {
    const framework::SettingComponent& prefs = detail::Prefs();
    if (!prefs.HasSetting(dataName)) {
        startup::Logger::Warning("Data '" + dataName + "' Does Not Exist, Returning Default Value");
        return {};
    }
    if constexpr (std::is_same_v<T, int>)
        return prefs.GetInt(dataName);
    else if constexpr (std::is_same_v<T, bool>)
        return prefs.GetInt(dataName) == 1;
    else if constexpr (std::is_same_v<T, float>)
        return prefs.GetFloat(dataName);
    else if constexpr (std::is_same_v<T, std::string>)
        return prefs.GetString(dataName);
    else {
        try {
            return base::FromJson<T>(base::ParseJson(prefs.GetString(dataName)));
        } catch (const base::JsonError& error) {
            startup::Logger::Error("反序列化数据 '" + dataName + "' 时出错: " + error.what());
            return {};
        }
    }
}

inline void DeleteDataPlayerPrefs(const std::string& dataName) {
    detail::Prefs().RemoveSetting(dataName);
    detail::Prefs().RemoveSetting(dataName + "_type");
    SavePlayerPrefs();
}

inline void DeleteAllDataPlayerPrefs() {
    detail::Prefs().RemoveAllSettings();
    SavePlayerPrefs();
}

} // namespace shell::LocalDataSaveUtil
