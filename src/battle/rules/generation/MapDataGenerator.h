// Lays out a whole stage before the run starts. The chapter's spawn ranges say which enemies live where, and an event
// sequence says what each eight-meter area is for.
#pragma once

#include "battle/rules/data/SpawnObject.h"

#include <queue>
#include <string_view>

namespace battle {

namespace MapDataGenerator {

using EventQueue = std::queue<SpawnAreaType>;

// A number that names no kind of area gives an empty one.
EventQueue GetEventQueueByBasic(std::string_view basicName);
// Nearest first, as long as the run's MaxMeters, and ending in the finish line.
std::vector<SpawnObject> Create(std::queue<const config::ChapterSpawnConfig*> configQueue, EventQueue eventQueue);
// Stores, cards and the boss, without a finish line.
std::vector<SpawnObject> CreateAllianceBoss(EventQueue eventQueue);

} // namespace MapDataGenerator

} // namespace battle
