#include "core/CMessenger.h"

#include <gtest/gtest.h>

#include <stdexcept>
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

namespace {
struct Throwing : IObserver<A> {
    void ReceiveMessage(const A&) override { throw std::runtime_error("observer failed"); }
};
struct AddsDuringBroadcast : IObserver<A> {
    CMessenger* m = nullptr;
    OnlyA* other = nullptr;
    void ReceiveMessage(const A&) override { m->AddObserver(other); }
};
}  // namespace

TEST(CMessenger, AThrowingObserverEndsTheBroadcastAndTheSetStaysUsable) {
    CMessenger m;
    OnlyA before, after, late;
    Throwing bad;
    m.AddObserver(&before);
    m.AddObserver(&bad);
    m.AddObserver(&after);
    EXPECT_THROW(m.BroadcastMessage(A{1}), std::runtime_error);
    EXPECT_EQ(before.count, 1);
    EXPECT_EQ(after.count, 0);
    // The broadcast is over: the set may change again.
    EXPECT_TRUE(m.RemoveObserver(&bad));
    m.AddObserver(&late);
    m.BroadcastMessage(A{2});
    EXPECT_EQ(before.count + after.count + late.count, 4);
}

#ifndef NDEBUG
TEST(CMessengerDeathTest, ChangingTheSetDuringABroadcastIsAProgrammingError) {
    CMessenger m;
    OnlyA other;
    AddsDuringBroadcast adder;
    adder.m = &m;
    adder.other = &other;
    m.AddObserver(&adder);
    EXPECT_DEATH(m.BroadcastMessage(A{1}), "must not be added or removed during a broadcast");
}
#endif
