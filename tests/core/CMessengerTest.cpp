#include "core/CMessenger.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

using namespace Brisolen::Generic;

namespace {
struct A {
    int v;
};
struct B {
    std::string s;
};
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

namespace {
// What a broadcast does to the set, decided by the observer's name; every observer logs what it hears.
struct Changer : IObserver<A> {
    CMessenger* m = nullptr;
    std::vector<std::string>* heard = nullptr;
    std::string name;
    std::function<void()> act;
    void ReceiveMessage(const A& a) override {
        heard->push_back(name + std::to_string(a.v));
        if (act) act();
    }
};
}  // namespace

TEST(CMessenger, ChangesDuringABroadcastTakeEffectAtOnceForRemovalsAndFromTheNextForAdditions) {
    CMessenger m;
    std::vector<std::string> heard;
    auto make = [&](std::string name) {
        auto c = std::make_unique<Changer>();
        c->m = &m;
        c->heard = &heard;
        c->name = std::move(name);
        return c;
    };
    auto self = make("self"), next = make("next"), victim = make("victim"), late = make("late"), added = make("added");
    auto* victimRaw = victim.get();
    self->act = [&] { m.RemoveObserver(self.get()); };  // removes itself
    next->act = [&] {                                   // removes and destroys the one after it, adds one
        m.RemoveObserver(victimRaw);
        victim.reset();
        m.AddObserver(added.get());
    };
    for (auto* o : {self.get(), next.get(), victimRaw, late.get()}) m.AddObserver(o);

    m.BroadcastMessage(A{1});
    // The one after a self-removing observer is neither skipped nor called twice; the removed
    // and destroyed one is never called; the added one waits for the next broadcast.
    EXPECT_EQ(heard, (std::vector<std::string>{"self1", "next1", "late1"}));
    next->act = nullptr;
    heard.clear();
    m.BroadcastMessage(A{2});
    EXPECT_EQ(heard, (std::vector<std::string>{"next2", "late2", "added2"}));
    EXPECT_EQ(m.Count(), 3u);

    // Nested broadcasts and a Clear from inside: nobody hears anything more of either.
    late->act = [&] { m.BroadcastMessage(A{9}); };
    next->act = [&] {
        if (heard.size() > 2) m.Clear();
    };
    heard.clear();
    m.BroadcastMessage(A{3});
    EXPECT_EQ(heard, (std::vector<std::string>{"next3", "late3", "next9"}));
    EXPECT_EQ(m.Count(), 0u);
    m.AddObserver(added.get());
    heard.clear();
    m.BroadcastMessage(A{4});
    EXPECT_EQ(heard, (std::vector<std::string>{"added4"}));
}
