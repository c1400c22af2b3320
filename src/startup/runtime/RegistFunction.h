// A messenger handler: it takes the sender and may answer. It is written like any delegate, so it can be removed by
// naming it again, falls silent when its receiver dies, and may leave out both its parameter and its result.
//
//     GameEntry::Messenger()->RegisterEvent(EventName::EVENT_LOGIN_SUCC, {this, &ProcedureLogin::OnLogin});
#pragma once

#include "base/Any.h"
#include "base/Delegate.h"

namespace startup {

class RegistFunction {
    template <class... Call>
    static constexpr bool kAnswers =
        std::is_invocable_r_v<base::Any, Call..., base::Any> || std::is_invocable_r_v<base::Any, Call...>;

public:
    RegistFunction() = default;

    template <class T, class M, class C>
    RegistFunction(T* receiver, M C::* method) : m_type(&typeid(C)) {
        Slot<kAnswers<M C::*, T*>>() = {receiver, method};
    }

    template <class F>
        requires(!std::is_member_function_pointer_v<F>)
    RegistFunction(base::Owner owner, F function) : m_type(&typeid(F)) {
        Slot<kAnswers<F&>>() = {std::move(owner), std::move(function)};
    }

    template <class F>
        requires(!std::is_same_v<F, RegistFunction> && (std::is_invocable_v<F&, base::Any> || std::is_invocable_v<F&>))
    RegistFunction(F function) : RegistFunction(base::Owner(), std::move(function)) {}

    explicit operator bool() const { return m_answering || m_silent; }
    bool operator==(const RegistFunction& other) const {
        return m_answering == other.m_answering && m_silent == other.m_silent;
    }

    base::Any operator()(const base::Any& pSender) const {
        m_silent(pSender);
        return m_answering(pSender);
    }

    // The class that the handler belongs to, for the log.
    std::string Name() const { return base::TypeName(*m_type); }

private:
    template <bool Answers>
    auto& Slot() {
        if constexpr (Answers)
            return m_answering;
        else
            return m_silent;
    }

    base::Delegate<base::Any(base::Any)> m_answering;
    base::Action<base::Any> m_silent;
    const std::type_info* m_type = &typeid(void);
};

} // namespace startup
