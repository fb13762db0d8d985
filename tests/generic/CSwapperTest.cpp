/*
 * Checks that two slots trade their strings through the swap interface, and that a slot paired
 * with itself keeps its own.
 */
#include "generic/CSwapper.h"

#include <gtest/gtest.h>

#include <string>

using namespace Brisolen::Generic;

namespace {
// Keeps its data in a public field, so a test can read the result without the interface.
struct Slot : ISwappable<std::string> {
    std::string data;
    explicit Slot(std::string d) : data(std::move(d)) {}
    std::string GetSwapData() const override { return data; }
    void SetSwapData(std::string d) override { data = std::move(d); }
};
}  // namespace

TEST(CSwapper, ExchangesDataUnlessBothAreOneUnit) {
    Slot a("cup"), b("plate");
    CSwapper<std::string> swapper;
    swapper.SetSwap(&a, &b);
    EXPECT_EQ(a.data, "plate");
    EXPECT_EQ(b.data, "cup");
    swapper.SetSwap(&a, &a);
    EXPECT_EQ(a.data, "plate");
}
