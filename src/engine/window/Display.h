// Where the scene is seen: the window, if there is one, and pictures taken without it. The Engine owns it.
#pragma once

#include "engine/render/Bitmap.h"
#include "engine/window/DeviceServices.h"

#include <memory>
#include <string>

namespace engine {

class InputRouter;
class Surface;
class Window;

class Display {
public:
    // Throws if a window is wanted and cannot be had.
    Display(bool window, const std::string& title);
    ~Display();

    // The scene as it stands, 750 x 1334, by the software renderer. The same scene gives the same bytes. The picture is
    // overwritten by the next call.
    const Bitmap& Capture();

    // These pass to the window, and do nothing without one. PollEvents is false once the player has closed it.
    bool PollEvents(InputRouter& input);
    void Present();
    bool WaitsForRefresh() const;
    void SetTyping(bool typing);

    DeviceServices& Services() { return *m_services; }
    // Gives back the set that was there.
    std::unique_ptr<DeviceServices> UseServices(std::unique_ptr<DeviceServices> services);

private:
    std::unique_ptr<Window> m_window;
    Bitmap m_picture;
    std::unique_ptr<Surface> m_pictureSurface;
    // With VORLEK_CHECK_REDRAW set, each frame is also drawn on a surface that redraws only what changed and on one
    // that draws it whole, and any pixel in which they differ is reported.
    struct RedrawCheck;
    std::unique_ptr<RedrawCheck> m_redrawCheck;
    std::unique_ptr<DeviceServices> m_services;
};

} // namespace engine
