#include "core/CMessenger.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Brisolen::Generic;

namespace {
struct A { int v; };
struct B { std::string s; };
struct C {};
struct DerivedA : A {};

struct Both : IObserver<A>, IObserver<B> {
    std::vector<std::string> got;
    void ReceiveMessage(const A& a) override { got.push_back("A" + std::to_string(a.v)); }
    void ReceiveMessage(const B& b) override { got.push_back("B" + b.s); }
};
struct OnlyA : IObserver<A> {
    int count = 0;
    void ReceiveMessage(const A&) override { ++count; }
};
}  // namespace

TEST(CMessenger, DeliversByTheBroadcastTypeOnly) {
    CMessenger m;
    m.BroadcastMessage(A{0});  // empty: nothing happens
    Both both;
    OnlyA onlyA;
    m.AddObserver(&both);
    m.AddObserver(&onlyA);
    m.AddObserver(&onlyA);  // held once
    m.BroadcastMessage(A{1});
    m.BroadcastMessage(B{"x"});
    m.BroadcastMessage(C{});
    m.BroadcastMessage(DerivedA{});  // no observer of DerivedA
    EXPECT_EQ(both.got, (std::vector<std::string>{"A1", "Bx"}));
    EXPECT_EQ(onlyA.count, 1);
    EXPECT_TRUE(m.RemoveObserver(&onlyA));
    EXPECT_FALSE(m.RemoveObserver(&onlyA));
    m.Clear();
    m.BroadcastMessage(A{2});
    EXPECT_EQ(both.got.size(), 2u);
}
