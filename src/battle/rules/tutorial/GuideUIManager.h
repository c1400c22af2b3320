// Watches for certain cards to come up on the doors ahead, then stops the game and points them out.
#pragma once

#include <span>

namespace battle::GuideUIManager {

// Earlier ids stay on the list.
void StartCheckCardTips(std::span<const int> cardIds);
void OnCheck();
bool IsCheckTriggered();
void Clear();

} // namespace battle::GuideUIManager
