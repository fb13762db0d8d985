// Objects built in place in blocks: kept where they were built, next to each other, aligned,
// and destroyed with the arena, the last made first.
#include "tween/TweenArena.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <vector>

using namespace Brisolen::Tween;

namespace {

// Records its destruction in a shared log.
struct Logged {
    Logged(std::vector<int>& log, int id) : m_log(log), m_id(id) {}
    ~Logged() { m_log.push_back(m_id); }
    // Held by reference and written to in the destructor, so the log must outlive the arena. The
    // tests declare it outside the arena's scope for that reason.
    std::vector<int>& m_log;
    int m_id;
    char m_payload[100] = {};
};

// Asks for more alignment than the other types here, so the arena has to skip bytes to place it.
struct alignas(64) Line {
    float value = 0.f;
};

// One byte more than a block holds, so it can't be placed in a block of the normal size.
struct Huge {
    char bytes[TweenArena::kBlockBytes + 1] = {};
};

struct Throws {
    Throws() { throw std::runtime_error("no"); }
};

}  // namespace

TEST(TweenArena, ObjectsStayWhereTheyWereMadeAndDieWithTheArenaLastFirst) {
    std::vector<int> log;
    {
        TweenArena arena;
        std::vector<Logged*> made;
        // The objects' total size is about three blocks, so the arena must add blocks while the
        // earlier pointers stay valid.
        const int count = static_cast<int>(3 * TweenArena::kBlockBytes / sizeof(Logged));  // several blocks
        for (int i = 0; i < count; ++i) made.push_back(&arena.Make<Logged>(log, i));
        EXPECT_EQ(arena.Count(), static_cast<std::size_t>(count));
        EXPECT_EQ(reinterpret_cast<std::uintptr_t>(made[1]) - reinterpret_cast<std::uintptr_t>(made[0]), sizeof(Logged))
            << "objects made in a row lie next to each other";
        for (int i = 0; i < count; ++i) ASSERT_EQ(made[static_cast<std::size_t>(i)]->m_id, i);
        EXPECT_TRUE(log.empty());
    }
    ASSERT_FALSE(log.empty());
    std::vector<int> expected;
    // Builds n - 1 down to 0. The comparison reads i before the decrement, so 0 is still added.
    for (int i = static_cast<int>(log.size()); i-- > 0;) expected.push_back(i);
    EXPECT_EQ(log, expected);
}

TEST(TweenArena, AlignmentAndObjectsLargerThanABlockAreHonoured) {
    TweenArena arena;
    // A single byte first leaves the next free place off a 64-byte boundary, so Line can't be
    // aligned by luck.
    arena.Make<char>('x');
    Line& line = arena.Make<Line>();
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(&line) % 64, 0u);
    Huge& huge = arena.Make<Huge>();
    huge.bytes[TweenArena::kBlockBytes] = 'h';
    // Allocating after the oversized object checks that the arena goes on correctly and does not
    // overlap its last byte.
    Line& after = arena.Make<Line>();
    after.value = 2.f;
    EXPECT_EQ(huge.bytes[TweenArena::kBlockBytes], 'h');
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(&after) % 64, 0u);
}

TEST(TweenArena, AConstructorThatThrowsLeavesNothingToDestroy) {
    std::vector<int> log;
    {
        TweenArena arena;
        arena.Make<Logged>(log, 1);
        // The failed object must be neither counted nor given a destructor call, and the arena has
        // to stay usable for the next Make.
        EXPECT_THROW(arena.Make<Throws>(), std::runtime_error);
        EXPECT_EQ(arena.Count(), 1u);
        arena.Make<Logged>(log, 2);
    }
    EXPECT_EQ(log, (std::vector<int>{2, 1}));
}
