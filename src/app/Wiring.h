// The one place that knows every folder of the game, and puts them together.
#pragma once

namespace app {

struct Options;

// Teaches the current context every component that a layout may name.
void RegisterGame();

// Builds the start-up scene in the current engine and starts the first procedure.
void Launch(const Options& options);

} // namespace app
