/*
 * Draws through the active window's helper, or does nothing while either is null.
 */
#include "framework/tools/DebuggerComponent.h"

namespace framework {

void DebuggerComponent::LateUpdate() {
    if (ActiveWindow && ActiveWindow->Helper) ActiveWindow->Helper->OnDrawScrollableWindow();
}

} // namespace framework
