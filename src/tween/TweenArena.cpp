/*
 * Hands out space from a list of blocks: Place advances an offset within the last block, and the
 * destructor runs the recorded destructors backwards before the members free the blocks.
 */
#include "tween/TweenArena.h"

#include <algorithm>
#include <cassert>
#include <utility>

namespace Brisolen::Tween {

TweenArena::~TweenArena() {
    for (auto it = m_made.rbegin(); it != m_made.rend(); ++it) it->destroy(it->object);
}

void* TweenArena::Place(std::size_t size, std::size_t align) {
    assert(align <= kBlockAlign && "a tween arena keeps objects aligned to at most a cache line");
    // Rounds the offset up to the alignment: with 13 bytes used and align 8, (13 + 7) / 8 * 8
    // gives 16.
    std::size_t at = (m_used + align - 1) / align * align;
    if (m_blocks.empty() || at + size > m_capacity) {
        const std::size_t capacity = std::max(kBlockBytes, size);
        std::unique_ptr<std::byte, BlockFree> block(
            static_cast<std::byte*>(::operator new (capacity, std::align_val_t{kBlockAlign})));
        m_blocks.push_back(std::move(block));
        m_capacity = capacity;
        at = 0;
    }
    m_used = at + size;
    return m_blocks.back().get() + at;
}

}  // namespace Brisolen::Tween
