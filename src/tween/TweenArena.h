#pragma once
// Owns objects built in place, one after another, in large blocks. Objects made in a row lie
// next to each other, so a loop that advances them in that order reads memory in order (no
// heap object per tween, no allocator header between them); and none ever moves, so their
// addresses stay valid until the arena is destroyed. They are destroyed with it, the last made
// first. Making an object allocates only when a block is full (and when the record of what to
// destroy grows); advancing the objects never does.
#include <cstddef>
#include <memory>
#include <new>
#include <utility>
#include <vector>

namespace Brisolen::Tween {

class TweenArena {
public:
    // Bytes per block; an object larger than that gets a block of its own.
    static constexpr std::size_t kBlockBytes = 64 * 1024;

    TweenArena() = default;
    TweenArena(const TweenArena&) = delete;
    TweenArena& operator=(const TweenArena&) = delete;
    ~TweenArena();

    // A T built from args, right after the object made before it when it fits in that block.
    template <class T, class... Args>
    T& Make(Args&&... args) {
        void* at = Place(sizeof(T), alignof(T));
        T* made = ::new (at) T(std::forward<Args>(args)...);
        try {
            m_made.push_back({made, [](void* p) { static_cast<T*>(p)->~T(); }});
        } catch (...) {
            made->~T();
            throw;
        }
        return *made;
    }

    // Objects made so far.
    std::size_t Count() const { return m_made.size(); }

private:
    struct BlockFree {
        void operator()(std::byte* p) const { ::operator delete (p, std::align_val_t{kBlockAlign}); }
    };
    struct Made {
        void* object;
        void (*destroy)(void*);
    };
    // Blocks start on a cache line.
    static constexpr std::size_t kBlockAlign = 64;

    // Room for size bytes at align (at most kBlockAlign), in the last block or a new one.
    void* Place(std::size_t size, std::size_t align);

    std::vector<std::unique_ptr<std::byte, BlockFree>> m_blocks;
    std::size_t m_used = 0;      // bytes taken in the last block
    std::size_t m_capacity = 0;  // size of the last block
    std::vector<Made> m_made;    // in the order made
};

}  // namespace Brisolen::Tween
