// What the sprite collections and the texture set have in common: assets shared among displays through a pool, and a
// check every half minute that hands back those whose displays have moved on.
#pragma once

#include "base/Pool.h"
#include "framework/FrameworkComponent.h"
#include "framework/pool/ObjectPool.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace startup {

class SharedAssetComponent : public framework::FrameworkComponent {
public:
    void ReleaseUnused();

protected:
    static constexpr float m_CheckCanReleaseInterval = 30;
    static constexpr float m_AutoReleaseInterval = 60;
    static constexpr framework::PoolSettings kPoolSettings{m_AutoReleaseInterval, 16, 60, 0};

    // What a hand-out shows where. A display that is given the same sprite again and again (a meter that sets its
    // icon on every update) needs only the latest of those hand-outs.
    struct Showing {
        const void* display = nullptr;
        const void* asset = nullptr;
        std::string sprite;

        auto operator<=>(const Showing&) const = default;
    };

    // One hand-out of a pooled asset, held for as long as a display shows it.
    struct Assignment {
        std::function<bool()> isCanRelease;
        std::function<void()> release;
        // None if no other hand-out can stand for this one.
        std::optional<Showing> showing;
    };

    template <class Setter>
    void Track(std::shared_ptr<Setter> setter, framework::ObjectPoolBase& pool, const void* asset,
               std::optional<Showing> showing = std::nullopt) {
        m_assignments.push_back({[setter] { return setter->IsCanRelease(); },
                                 [setter, &pool, asset] {
                                     pool.Unspawn(asset);
                                     base::Release(setter);
                                 },
                                 std::move(showing)});
    }

    void Update() override;

private:
    std::vector<Assignment> m_assignments;
    float m_CheckCanReleaseTime = 0;
};

} // namespace startup
