// The HTTP helper of the analytics trackers: JSON out, and a JSON value, a record or a picture back. Nothing is retried
// or queued, and a request ends with the helper that made it.
#pragma once

#include "base/Any.h"
#include "base/Delegate.h"
#include "base/Json.h"
#include "base/Task.h"
#include "engine/net/HttpMessage.h"
#include "engine/render/Sprite.h"

namespace platform {

class IHttpRequest : public base::Object {
public:
    static constexpr int GET = 1;
    static constexpr int POST = 2;

    // Given nothing when the body cannot be read as a T.
    template <class T>
    using Callback = std::type_identity_t<base::Action<const std::optional<T>&>>;

    template <class T = base::Json, class E = T>
    void Get(std::string url, Callback<T> success = {}, Callback<E> error = {}) {
        Receiver read = Reading<T>(url, success), readError = Reading<E>(url, error);
        Send(GET, std::move(url), {}, std::move(read), std::move(readError));
    }
    template <class T = base::Json, class E = T>
    void Post(std::string url, std::string formString, Callback<T> success = {}, Callback<E> error = {}) {
        Receiver read = Reading<T>(url, success), readError = Reading<E>(url, error);
        Send(POST, std::move(url), std::move(formString), std::move(read), std::move(readError));
    }

protected:
    struct Receiver {
        std::string typeName;
        base::Action<const std::string&> read;
    };

    virtual base::Task<> Send(int methodType, std::string url, std::string formString, Receiver success,
                              Receiver error) = 0;

private:
    static void LogUnreadable(const std::exception& error);

    template <class T>
    // A picture is named by its address, which a refused one is logged with.
    static std::optional<T> SerializeResponse(const std::string& body, const std::string& url) {
        try {
            if constexpr (std::is_same_v<T, engine::SpritePtr>) {
                const engine::SpritePtr picture = engine::Sprite::FromImage(body, url);
                return picture ? std::optional(picture) : std::nullopt;
            } else {
                return base::FromJson<std::optional<T>>(base::ParseJson(body));
            }
        } catch (const std::exception& error) {
            LogUnreadable(error);
            return std::nullopt;
        }
    }

    template <class T>
    static Receiver Reading(const std::string& url, Callback<T> callback) {
        return {std::is_same_v<T, base::Json> ? "Json" : base::TypeName(typeid(T)),
                [callback, url](const std::string& body) {
                    if (callback) callback(SerializeResponse<T>(body, url));
                }};
    }
};

class DefaultHttpRequest : public IHttpRequest {
protected:
    // Each prepares its request. A POST goes through both.
    virtual void OnGetRequest(engine::HttpRequest& request);
    virtual void OnPostRequest(engine::HttpRequest& request, const std::string& formString);
    // Told before the caller is.
    virtual void OnError(const engine::HttpResponse& /*response*/, int /*methodType*/) {}
    virtual void OnResponse(const engine::HttpResponse& /*response*/, int /*methodType*/) {}

private:
    base::Task<> Send(int methodType, std::string url, std::string formString, Receiver success,
                      Receiver error) override;
};

// Signs its posts for the analytics service. Give it an event's name where the others take an address.
class GravityApiRequest : public DefaultHttpRequest {
public:
    static constexpr auto Version = "v1";

    struct Service {
        std::string BaseUrl; // ends in "/"
        std::string Id;
        std::string PrivateKey;

        // "analytics_url", "analytics_game_id" and "analytics_key" of the local secrets.
        static Service FromSettings();
    };

    explicit GravityApiRequest(Service service = Service::FromSettings()) : m_service(std::move(service)) {}

    static std::string GetServiceName(std::string_view url);
    // In lower-case hexadecimal.
    static std::string MD5(std::string_view input);
    // The local time as yyyyMMddHHmmss.
    static std::string GetTimeStamp();
    // The form that is signed: like JSON, but nothing is escaped, nulls are left out and only numbers go unquoted.
    static std::string SignedText(const base::Json& object);
    // JSON text in which letters beyond ASCII stand as they are.
    static std::string ToJsonWithoutEscaping(const base::Json& value);

protected:
    void OnGetRequest(engine::HttpRequest& request) override;
    void OnPostRequest(engine::HttpRequest& request, const std::string& formString) override;

private:
    Service m_service;
};

} // namespace platform
