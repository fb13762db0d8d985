// The designer records' field lists: the names scene files use, and copying through them.
#include <gtest/gtest.h>

#include <string>

#include "generic/ComparisonType.h"
#include "generic/GridData.h"
#include "generic/ImageData.h"
#include "generic/SpriteData.h"
#include "generic/TimeData.h"
#include "platform/CopyFields.h"

using namespace Brisolen;

namespace {

// Collects "name" for fields and "name{...}" for records.
class NameCollector final : public Platform::FieldVisitor {
public:
    std::string names;
    void VisitValue(const char* n) override { Add(n); }
    // The enum's type name is added after a colon, so a field that changes to another enum type
    // alters the expected text.
    void VisitEnum(const char* n, int&, const Platform::EnumInfo& info) override {
        Add(n);
        names += std::string(":") + info.typeName;
    }
    bool BeginRecord(const char* n) override {
        Add(n);
        names += "{";
        // The first field inside the braces gets no leading space. Adding it clears the flag
        // again, so the field after the record is separated as usual.
        first = true;
        return true;
    }
    void EndRecord() override { names += "}"; }
    std::size_t BeginList(const char* n, std::size_t size) override {
        Add(n);
        return size;
    }

private:
    void Add(const char* n) {
        if (!first) names += " ";
        first = false;
        names += n ? n : "";
    }
    bool first = true;
};

// A record that stores a comparison type, as the event records do.
struct WithComparison {
    ComparisonType m_compare = ComparisonType::EndsWith;
    template <class V>
    void Fields(V& v) {
        v("m_compare", m_compare);
    }
};

// The record is taken by value because Fields is not const and could not be called on a const
// reference to a temporary such as ImageData{}.
template <class T>
std::string NamesOf(T record) {
    NameCollector c;
    record.Fields(c);
    return c.names;
}

}  // namespace

TEST(RecordFields, SystemFieldNamesInDocumentedOrder) {
    EXPECT_EQ(NamesOf(ImageData{}), "m_spriteName m_pos m_size m_rotation");
    EXPECT_EQ(NamesOf(SpriteData{}), "m_id m_sprite");
    EXPECT_EQ(NamesOf(RangeData{}), "m_min m_max");
    // Nested records are entered in place, so each range shows its own two fields. The clamped
    // flag is not among them.
    EXPECT_EQ(NamesOf(TimeData{}), "m_duration{m_min m_max} m_delay{m_min m_max}");
    EXPECT_EQ(NamesOf(GridData{}), "m_row m_col");

    EXPECT_EQ(NamesOf(WithComparison{}), "m_compare:ComparisonType");
    EXPECT_EQ(EnumInfoOf(ComparisonType{}).entries.size(), 5u);
}

TEST(RecordFields, CopyingTakesDesignerFieldsOnly) {
    TimeData from(RangeData(1.f, 2.f), RangeData(0.5f));
    from.m_duration.GetRand();  // marks it clamped (run-time state)
    TimeData to;
    Platform::CopyRecord(from, to);
    EXPECT_FLOAT_EQ(to.m_duration.m_max, 2.f);
    EXPECT_FLOAT_EQ(to.m_delay.m_min, 0.5f);
    // The flag is not in the field list of RangeData, so the copy does not receive it and will
    // clamp its own bounds on its first draw.
    EXPECT_FALSE(to.m_duration.m_hasClamped);
}
