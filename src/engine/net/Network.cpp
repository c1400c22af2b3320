/*
 * Holds the transport and polls it in the engine's network phase. The event comes after the poll,
 * so its listeners find the transfers which that poll finished.
 */
#include "engine/net/Network.h"

#include "base/Context.h"
#include "engine/Engine.h"

namespace engine {
namespace {

struct State : base::Object {
    State() { Engine::Get().On(Phase::Network).Add({this, &State::Poll}); }

    void Poll() {
        if (transport) transport->Poll();
        polled.Invoke();
    }

    std::unique_ptr<Transport> transport;
    base::Event<> polled;
};

} // namespace

void Network::Install(std::unique_ptr<Transport> transport) {
    base::Static<State>().transport = std::move(transport);
}

Transport& Network::GetTransport() {
    auto& transport = base::Static<State>().transport;
    // Any first call makes the socket transport, even one that only asks IsReachable.
    if (!transport) transport = MakeSocketTransport();
    return *transport;
}

base::Event<>& Network::Polled() {
    return base::Static<State>().polled;
}

} // namespace engine
