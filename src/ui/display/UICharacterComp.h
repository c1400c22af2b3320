// A player's figure on the interface: the skin's skeleton, with the blade, or a weapon instead, in its hand. When it is
// asked again before a skeleton has loaded, the latest request decides. In a layout: <Figure>.
#pragma once

#include "base/Task.h"
#include "engine/layout/Reflect.h"

#include <string>

namespace server {
struct AttributeAvatar;
}

namespace ui {

class UICharacterComp : public engine::Component {
    VORLEK_COMPONENT(UICharacterComp, engine::Component);

public:
    // Shows the player whenever it is enabled.
    bool AutoLoadSelfPlayer = false;
    bool isBackSpine = false;
    std::string defaultAnimName = "idle";
    // The held weapon; optional. It and the blade hang under a BoneFollower.
    base::Ref<engine::Image> _bullet;
    VORLEK_PROPERTIES(AutoLoadSelfPlayer, isBackSpine, defaultAnimName, _bullet);
    VORLEK_CONTROLS((engine::Animator, _characterAvatar), (engine::Image, _blade));

    void SetCharacterPlayer();
    // An id without a table row leaves that part of the figure as it is, and a null record all of it.
    void SetOtherPlayer(int characterSkinId, int bladeSkinId);
    void SetOtherPlayer(const server::AttributeAvatar* avatar);
    void SetOtherPlayerHoldWeapon(const server::AttributeAvatar* avatar, int weaponId);

protected:
    void OnEnable() override;

private:
    std::string SkeletonOf(int characterSkinId) const;
    base::Task<> Dress(std::string skeleton, bool holdsBlade, std::string heldIcon);

    base::Scope m_request;
};

} // namespace ui
