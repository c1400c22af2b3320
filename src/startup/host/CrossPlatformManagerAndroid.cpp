#include "startup/host/CrossPlatformManagerAndroid.h"

#include "base/Ref.h"
#include "startup/runtime/Logger.h"

namespace startup {
namespace {

using Android = CrossPlatformManagerAndroid;
using base::Any;
using base::Deref;
using std::string;

constexpr const char* kPlayerClass = "com.vorlek.player.Player";

} // namespace

void Android::handelCamera() {
    Logger::Debug<Android>("handelCamera:调用原生handelCamera");
}

JavaHandle Android::GetCurrentActivity() {
    return FindObject(kPlayerClass, "currentActivity", true);
}

bool Android::ParamIsAvailable(const JavaParams& params) {
    return !params.empty();
}

JavaHandle Android::CreateAndroidJavaObject(const string& className, const JavaParams& classParams) {
    return m_java.NewObject(className, classParams);
}

void Android::RunOnAndroidUIThread(JavaRunnable action) {
    CallRunnable(GetCurrentActivity(), "runOnUiThread", false, std::move(action));
}

void Android::CallRunnable(JavaHandle obj, const string& methodName, bool methodIsStatic, JavaRunnable action) {
    if (action) Deref(obj).Call(methodName, methodIsStatic, {Any(std::move(action))});
}

Any Android::CallMethod(JavaHandle obj, const string& methodName, const JavaParams& methodParams) {
    return Deref(obj).Call(methodName, false, methodParams);
}

Any Android::CallStaticMethod(JavaHandle obj, const string& methodName, const JavaParams& methodParams) {
    return Deref(obj).Call(methodName, true, methodParams);
}

Any Android::FindObject_CallMethod(const string& className, const string& fieldName, bool isFieldStatic,
                                   const string& methodName, const JavaParams& methodParams) {
    return CallMethod(FindObject(className, fieldName, isFieldStatic), methodName, methodParams);
}

Any Android::FindObject_CallStaticMethod(const string& className, const string& fieldName, bool isFieldStatic,
                                         const string& methodName, const JavaParams& methodParams) {
    return CallStaticMethod(FindObject(className, fieldName, isFieldStatic), methodName, methodParams);
}

Any Android::CreateObject_CallMethod(const string& className, const JavaParams& classParams, const string& methodName,
                                     const JavaParams& methodParams) {
    return CallMethod(CreateAndroidJavaObject(className, classParams), methodName, methodParams);
}

Any Android::CreateObject_CallStaticMethod(const string& className, const JavaParams& classParams,
                                           const string& methodName, const JavaParams& methodParams) {
    return CallStaticMethod(CreateAndroidJavaObject(className, classParams), methodName, methodParams);
}

Any Android::CreateClass_CallStaticMethod(const string& className, const string& methodName,
                                          const JavaParams& methodParams) {
    return CallStaticMethod(m_java.FindClass(className), methodName, methodParams);
}

Any Android::GetField(const string& className, const string& fieldName, bool isFieldStatic) {
    return Deref(m_java.FindClass(className)).Get(fieldName, isFieldStatic);
}

JavaHandle Android::FindObject(const string& className, const string& fieldName, bool isFieldStatic) {
    return GetField(className, fieldName, isFieldStatic).Shared<JavaObject>();
}

} // namespace startup
