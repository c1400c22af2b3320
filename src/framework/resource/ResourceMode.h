// Where assets come from when they are not loose files.
#pragma once

namespace framework {

enum class ResourceMode {
    Unspecified,
    Package, // Only what ships with the application.
    Updatable,
    UpdatableWhilePlaying,
};

} // namespace framework
