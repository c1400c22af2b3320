// The platform manager for an Android host, with a toolkit of calls into the host's Java side. The host supplies
// the JavaRuntime, which must outlive the manager. A handle passed by value is released when the call returns.
#pragma once

#include "base/Any.h"
#include "startup/host/ICrossPlatformManager.h"

#include <functional>
#include <memory>
#include <vector>

namespace startup {

using JavaParams = std::vector<base::Any>;
// Reaches Java as a runnable when passed as a parameter.
using JavaRunnable = std::function<void()>;

// A Java object or class. Objects travel inside an Any as a JavaHandle.
class JavaObject {
public:
    virtual ~JavaObject() = default;
    virtual base::Any Call(const std::string& methodName, bool isStatic, const JavaParams& params) = 0;
    virtual base::Any Get(const std::string& fieldName, bool isStatic) = 0;
};
using JavaHandle = std::shared_ptr<JavaObject>;

class JavaRuntime {
public:
    virtual ~JavaRuntime() = default;
    virtual JavaHandle FindClass(const std::string& className) = 0;
    virtual JavaHandle NewObject(const std::string& className, const JavaParams& params) = 0;
};

class CrossPlatformManagerAndroid : public CrossPlatformManagerPC {
public:
    explicit CrossPlatformManagerAndroid(JavaRuntime& java) : m_java(java) {}

    void handelCamera() override;

    JavaHandle GetCurrentActivity();
    static bool ParamIsAvailable(const JavaParams& params);
    JavaHandle CreateAndroidJavaObject(const std::string& className, const JavaParams& classParams = {});
    void RunOnAndroidUIThread(JavaRunnable action);
    static void CallRunnable(JavaHandle obj, const std::string& methodName, bool methodIsStatic, JavaRunnable action);

    static base::Any CallMethod(JavaHandle obj, const std::string& methodName, const JavaParams& methodParams = {});
    static base::Any CallStaticMethod(JavaHandle obj, const std::string& methodName,
                                      const JavaParams& methodParams = {});
    base::Any FindObject_CallMethod(const std::string& className, const std::string& fieldName, bool isFieldStatic,
                                    const std::string& methodName, const JavaParams& methodParams = {});
    base::Any FindObject_CallStaticMethod(const std::string& className, const std::string& fieldName,
                                          bool isFieldStatic, const std::string& methodName,
                                          const JavaParams& methodParams = {});
    base::Any CreateObject_CallMethod(const std::string& className, const JavaParams& classParams,
                                      const std::string& methodName, const JavaParams& methodParams = {});
    base::Any CreateObject_CallStaticMethod(const std::string& className, const JavaParams& classParams,
                                            const std::string& methodName, const JavaParams& methodParams = {});
    base::Any CreateClass_CallStaticMethod(const std::string& className, const std::string& methodName,
                                           const JavaParams& methodParams = {});
    base::Any GetField(const std::string& className, const std::string& fieldName, bool isFieldStatic);

private:
    JavaHandle FindObject(const std::string& className, const std::string& fieldName, bool isFieldStatic);

    JavaRuntime& m_java;
};

} // namespace startup
