/*
 * Checks how PointerTriggerExt attaches callbacks to the entries of a pointer event trigger, which
 * are grouped by event kind. A callback goes into the first entry of its kind, or into a new entry
 * when there is none. The key passed last identifies the listener, so adding again under the same
 * key replaces the earlier callback.
 */
#include "generic/PointerTriggerExt.h"

#include <gtest/gtest.h>

#include <string>

using Brisolen::PointerTriggerExt;
using Platform::PointerEventData;
using Platform::PointerEventTrigger;
using Platform::PointerEventType;

TEST(PointerTriggerExt, AddsToTheFirstEntryOfTheKindOrAppendsOne) {
    PointerEventTrigger trigger;
    std::string calls;
    // Only the addresses of these two variables matter: they serve as listener keys and their
    // values are not used.
    int listenerA = 0, listenerB = 0;
    PointerTriggerExt::AddPointerTriggerListener(
        &trigger, PointerEventType::PointerClick, [&](const PointerEventData&) { calls += "a"; }, &listenerA);
    PointerTriggerExt::AddPointerTriggerListener(
        &trigger, PointerEventType::PointerClick, [&](const PointerEventData&) { calls += "b"; }, &listenerB);
    // This overload takes the entry list itself. Reusing listenerA does not disturb its click
    // callback, because keys are matched within one entry.
    PointerTriggerExt::AddPointerTriggerListener(
        trigger.triggers, PointerEventType::BeginDrag, [&](const PointerEventData&) { calls += "d"; }, &listenerA);
    ASSERT_EQ(trigger.triggers.size(), 2u);
    EXPECT_EQ(trigger.triggers[0].eventID, PointerEventType::PointerClick);
    EXPECT_EQ(trigger.triggers[0].callback.Count(), 2u);

    // Adding A again moves it to the end instead of adding it twice.
    PointerTriggerExt::AddPointerTriggerListener(
        &trigger, PointerEventType::PointerClick, [&](const PointerEventData&) { calls += "A"; }, &listenerA);
    EXPECT_EQ(trigger.triggers[0].callback.Count(), 2u);
    trigger.Dispatch(PointerEventType::PointerClick, PointerEventData{});
    // The first "a" callback was dropped when A was added again, so b now runs before A. The drag
    // callback stays silent because only a click is dispatched.
    EXPECT_EQ(calls, "bA");
}

TEST(PointerTriggerExt, OnlyTheFirstEntryOfAKindIsUsed) {
    PointerEventTrigger trigger;
    // Both entries are pushed by hand, since the helper would reuse the first one and not create a
    // second of the same kind.
    trigger.triggers.push_back({PointerEventType::PointerUp, {}});
    trigger.triggers.push_back({PointerEventType::PointerUp, {}});
    int key = 0;
    PointerTriggerExt::AddPointerTriggerListener(
        &trigger, PointerEventType::PointerUp, [](const PointerEventData&) {}, &key);
    EXPECT_EQ(trigger.triggers[0].callback.Count(), 1u);
    EXPECT_EQ(trigger.triggers[1].callback.Count(), 0u);
    // Callbacks without a key are never matched: each is added.
    PointerTriggerExt::AddPointerTriggerListener(
        &trigger, PointerEventType::PointerUp, [](const PointerEventData&) {}, nullptr);
    PointerTriggerExt::AddPointerTriggerListener(
        &trigger, PointerEventType::PointerUp, [](const PointerEventData&) {}, nullptr);
    EXPECT_EQ(trigger.triggers[0].callback.Count(), 3u);
}
