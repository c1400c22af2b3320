// Where behaviours live. Each class of behaviour, with its shared count, has slabs of its own, so that the behaviours
// of a crowd lie together instead of scattered over the heap, and a behaviour that goes leaves its place to the next
// one of its class. Battle code runs on the main thread only, so the free lists take no lock.
#pragma once

#include <cstddef>
#include <new>

namespace battle {

// Under the address sanitizer each behaviour has a block of the heap's own, so that a use after it went is still
// caught.
#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool kBehavioursInSlabs = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
inline constexpr bool kBehavioursInSlabs = false;
#else
inline constexpr bool kBehavioursInSlabs = true;
#endif
#else
inline constexpr bool kBehavioursInSlabs = true;
#endif

// A free list of blocks of one size, carved from slabs that live as long as the program. The slabs are never given
// back: a battle makes the same behaviours again and again, and a holder let go at exit still finds its slab.
template <std::size_t Size, std::size_t Align>
class BehaviourSlabs {
public:
    static void* Allocate() {
        if (!s_free) Grow();
        Block* block = s_free;
        s_free = block->next;
        return block;
    }
    static void Deallocate(void* pointer) {
        Block* block = static_cast<Block*>(pointer);
        block->next = s_free;
        s_free = block;
    }

private:
    union Block {
        Block* next;
        alignas(Align) std::byte storage[Size];
    };
    // Some 16 KB a slab; the first block of each holds the link to the slab before it, which keeps it reachable.
    static constexpr std::size_t BlocksPerSlab = sizeof(Block) >= 16384 ? 2 : 16384 / sizeof(Block);

    // Slabs start on a cache line, so that a block whose size is a whole number of lines spans no more than that.
    static constexpr std::size_t SlabAlign = alignof(Block) > 64 ? alignof(Block) : 64;

    static void Grow() {
        Block* slab = static_cast<Block*>(::operator new(sizeof(Block) * BlocksPerSlab, std::align_val_t{SlabAlign}));
        slab[0].next = s_slabs;
        s_slabs = slab;
        for (std::size_t i = BlocksPerSlab - 1; i >= 1; --i) {
            slab[i].next = s_free;
            s_free = &slab[i];
        }
    }

    static inline Block* s_free = nullptr;
    static inline Block* s_slabs = nullptr;
};

// For std::allocate_shared: the behaviour and its count share one block of its class's slabs.
template <class T>
class BehaviourAllocator {
public:
    using value_type = T;

    BehaviourAllocator() = default;
    template <class U>
    BehaviourAllocator(const BehaviourAllocator<U>& /*other*/) noexcept {}

    T* allocate(std::size_t count) {
        if (count != 1 || !kBehavioursInSlabs)
            return static_cast<T*>(::operator new(count * sizeof(T), std::align_val_t{alignof(T)}));
        return static_cast<T*>(BehaviourSlabs<sizeof(T), alignof(T)>::Allocate());
    }
    void deallocate(T* pointer, std::size_t count) noexcept {
        if (count != 1 || !kBehavioursInSlabs) {
            ::operator delete(pointer, std::align_val_t{alignof(T)});
            return;
        }
        BehaviourSlabs<sizeof(T), alignof(T)>::Deallocate(pointer);
    }

    template <class U>
    bool operator==(const BehaviourAllocator<U>& /*other*/) const noexcept {
        return true;
    }
};

} // namespace battle
