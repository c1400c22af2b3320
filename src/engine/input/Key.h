// The keys the game can tell apart.
#pragma once

namespace engine {

// clang-format off
enum class Key {
    None,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Space, Return, Escape, Tab, Backspace, Delete, Left, Right, Up, Down, Home, End,
    Count
};
// clang-format on

struct KeyEvent {
    Key key = Key::None;
    bool control = false;
    bool shift = false;
};

} // namespace engine
