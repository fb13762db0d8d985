/*
 * Checks the two kinds of copying that are built on visited fields. CopyRecord copies plain
 * records, where nested and shared records must become separate objects. Instantiate copies a
 * scene object with its children and components, where a pointer into the copied tree must lead to
 * the matching copy and a pointer out of it must stay as it was. Record and Holder exist to put
 * the different field shapes in front of the visitor.
 */
#include "platform/CopyFields.h"

#include <gtest/gtest.h>

#include "platform/ElementRect.h"
#include "platform/Graphic.h"
#include "support/TestWorld.h"

using namespace Platform;
using Testing::TestWorld;

namespace {

enum class Mood { Calm = 0, Happy = 1 };

struct Pair {
    std::string k;
    std::string v;
    template <class V>
    void Fields(V& f) {
        f("k", k);
        f("v", v);
    }
};

// Has one field of each shape the copy must handle: a plain value, a list of records, a list of
// shared records and an enum.
struct Record {
    std::string id;
    std::vector<Pair> kv;
    std::vector<std::shared_ptr<Pair>> shared;
    Mood mood = Mood::Calm;
    template <class V>
    void Fields(V& f) {
        f("id", id);
        f("kv", kv);
        f("shared", shared);
        f("mood", mood);
    }
};

class Holder final : public Component {
    BRISOLEN_COMPONENT(Holder)
public:
    SceneObject* m_inside = nullptr;
    ElementRect* m_outside = nullptr;
    Image* m_image = nullptr;
    Record m_record;
    std::vector<SceneObject*> m_list;
    // VisitFields does not pass this on, so a copy starts from 0 and counts only its own wake-ups.
    int m_awakes = 0;  // run-time, not a designer field
    void VisitFields(FieldVisitor& v) override {
        v("m_inside", m_inside);
        v("m_outside", m_outside);
        v("m_image", m_image);
        v("m_record", m_record);
        v("m_list", m_list);
    }
    void Awake() override { ++m_awakes; }
};

}  // namespace

TEST(CopyFields, RecordsListsAndSharedRecordsAreDeepCopies) {
    Record a;
    a.id = "cup";
    a.kv = {{"x", "1"}, {"y", "2"}};
    a.shared = {std::make_shared<Pair>(Pair{"k", "v"})};
    a.mood = Mood::Happy;
    Record b;
    CopyRecord(a, b);
    EXPECT_EQ(b.id, "cup");
    ASSERT_EQ(b.kv.size(), 2u);
    EXPECT_EQ(b.kv[1].v, "2");
    ASSERT_EQ(b.shared.size(), 1u);
    // The pointers must differ while the contents match; sharing the Pair would let a change in
    // one record show in the other.
    EXPECT_NE(b.shared[0].get(), a.shared[0].get());
    EXPECT_EQ(b.shared[0]->v, "v");
    EXPECT_EQ(b.mood, Mood::Happy);
}

TEST(CopyFields, InstantiateRemapsInsideReferencesOnly) {
    TestWorld t;
    SceneObject* canvas = t.MakeCanvas();
    SceneObject* outside = t.MakeObject("Outside", canvas);
    SceneObject* tmpl = t.MakeObject("Cup", canvas, {50, 60}, {90, 110});
    SceneObject* handle = t.MakeObject("Handle", tmpl);
    handle->AddComponent<Image>()->color = {1, 0, 0, 1};
    auto* h = tmpl->AddComponent<Holder>();
    h->m_inside = handle;
    h->m_outside = outside->GetRect();
    h->m_image = handle->GetComponent<Image>();
    h->m_record.id = "cup";
    // Mixes an inside and an outside object, so remapping has to be decided for each element and
    // not for the list as a whole.
    h->m_list = {handle, outside};
    // Switched off before the copy is made, so the copy has to carry the inactive state over, and
    // Find below has to reach an inactive child.
    handle->SetActive(false);

    SceneObject* copy = t.World().Instantiate(*tmpl, canvas, false);
    auto* hc = copy->GetComponent<Holder>();
    ASSERT_NE(hc, nullptr);
    SceneObject* handleCopy = copy->Find("Handle");
    ASSERT_NE(handleCopy, nullptr);
    EXPECT_NE(handleCopy, handle);
    EXPECT_EQ(hc->m_inside, handleCopy);
    EXPECT_EQ(hc->m_image, handleCopy->GetComponent<Image>());
    EXPECT_EQ(hc->m_outside, outside->GetRect());
    EXPECT_EQ(hc->m_list, (std::vector<SceneObject*>{handleCopy, outside}));
    EXPECT_EQ(hc->m_record.id, "cup");
    EXPECT_FALSE(handleCopy->Active());
    EXPECT_EQ(handleCopy->GetComponent<Image>()->color, (Color{1, 0, 0, 1}));
    EXPECT_EQ(copy->GetRect()->AnchoredPosition(), (Vector2{50, 60}));
    EXPECT_EQ(copy->GetRect()->Size(), (Vector2{90, 110}));
    EXPECT_EQ(hc->m_awakes, 1);  // woken once, when placed in the live scene
}
