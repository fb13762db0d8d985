/*
 * Pins down how SaveObjectData, an id with an ordered list of key and value texts, finds, replaces
 * and removes its pairs. Lookups ignore letter case, and one key may hold several values, so the
 * adding and removing calls differ in which pair they touch. The tests also fix what the out
 * parameters hold after a failed read, which callers can come to depend on.
 */
#include "zarlo/persistence/SaveObjectData.h"

#include <gtest/gtest.h>

#include "zarlo/persistence/SaveKeys.h"

using Brisolen::Zarlo::KVData;
using Brisolen::Zarlo::SaveObjectData;

TEST(SaveObjectDataTest, KeysAndValuesAreFoundInOtherLetterCase) {
    SaveObjectData d("cup");
    d.AddPair(KVData("collider_area", "table_top"));
    KVData pair;
    ASSERT_TRUE(d.TryGetPair("COLLIDER_AREA", pair));
    EXPECT_EQ(pair.v, "table_top");
    EXPECT_TRUE(d.TryGetPairWithValue("Collider_Area", "TABLE_TOP", pair));
    // InsertPair finds the stored pair under the folded key and replaces its value, so the count
    // stays at 1.
    d.InsertPair(KVData("Collider_Area", "shelf"));
    EXPECT_EQ(d.Count(), 1);
    EXPECT_EQ(d.GetStrings("collider_area"), std::vector<std::string>{"shelf"});
    // Cyrillic keys fold too.
    d.AddPair(KVData("ключ", "1"));
    EXPECT_TRUE(d.TryGetPair("КЛЮЧ", pair));
}

TEST(SaveObjectDataTest, EmptyKeysAndValuesNeverMatch) {
    SaveObjectData d("cup");
    d.AddPair(KVData("", "1"));
    d.AddPair(KVData("parent", ""));
    KVData pair;
    EXPECT_FALSE(d.TryGetPair("", pair));
    EXPECT_FALSE(d.TryGetPairWithValue("parent", "", pair));
    EXPECT_FALSE(d.RemovePairWithValue("parent", ""));
    // An empty value is still a value of an existing key.
    std::string s = "x";
    EXPECT_TRUE(d.TryGetString("parent", s));
    EXPECT_EQ(s, "");
    // InsertPair with an empty key cannot find the first pair, so it appends.
    d.InsertPair(KVData("", "2"));
    EXPECT_EQ(d.Count(), 3);
}

TEST(SaveObjectDataTest, TryGetIntReadsWhole32BitDecimalsOnly) {
    struct Case {
        const char* value;
        bool ok;
        int expected;
    };
    // The lowest int is written as -2147483647 - 1 because 2147483648 does not fit a 32-bit int,
    // and the minus sign is applied only after the literal is read.
    const Case cases[] = {
        {"120", true, 120},
        {"-12", true, -12},
        {"+7", true, 7},
        {"2147483647", true, 2147483647},
        {"-2147483648", true, -2147483647 - 1},
        {"2147483648", false, 0},
        {"abc", false, 0},
        {"", false, 0},
        {"12abc", false, 0},
        {" 12", false, 0},
        {"12 ", false, 0},
        {"1.5", false, 0},
        {"0x10", false, 0},
        {"+-5", false, 0},
        {"-", false, 0},
        {"99999999999999999999", false, 0},
    };
    for (const Case& c : cases) {
        SaveObjectData d("o");
        d.AddPair(KVData("n", c.value));
        // The start value 12345 is none of the expected results, so a 0 afterwards proves that a
        // failed parse writes to out.
        int out = 12345;
        EXPECT_EQ(d.TryGetInt("N", out), c.ok) << c.value;
        EXPECT_EQ(out, c.expected) << c.value;
    }
    SaveObjectData d("o");
    int out = 5;
    EXPECT_FALSE(d.TryGetInt("missing", out));
    // A missing key gives -1, while a key whose value is no valid number gives 0 in the cases
    // above.
    EXPECT_EQ(out, -1);
    std::string s = "x";
    EXPECT_FALSE(d.TryGetString("missing", s));
    EXPECT_EQ(s, "");
}

TEST(SaveObjectDataTest, MultiValuedKeys) {
    SaveObjectData d("pool");
    const std::string key = Brisolen::Zarlo::SaveKeys::PoolableRelease + "2";
    d.AddPairWithValue(key, "a");
    d.AddPairWithValue(key, "A");  // the same value ignoring letter case
    EXPECT_EQ(d.Count(), 1);
    d.AddPairWithValue(key, "b");
    d.AddPair(KVData("other", "z"));
    EXPECT_EQ(d.GetStrings("POOL_RELEASE2"), (std::vector<std::string>{"a", "b"}));

    // Only the pair with both key and value goes; the first pair with a key goes on RemovePair.
    EXPECT_FALSE(d.RemovePairWithValue(key, "c"));
    EXPECT_TRUE(d.RemovePairWithValue(key, "b"));
    EXPECT_EQ(d.GetStrings(key), std::vector<std::string>{"a"});
    // Unlike InsertPair, AddPair leaves the existing pair alone. The list is now key=a, other=z,
    // key=c, so RemovePair takes "a" and "c" stays.
    d.AddPair(KVData(key, "c"));
    d.RemovePair(key);
    EXPECT_EQ(d.GetStrings(key), std::vector<std::string>{"c"});
    d.RemovePair("nothing");
    EXPECT_EQ(d.Count(), 2);
    d.Clear();
    EXPECT_EQ(d.Count(), 0);
    EXPECT_EQ(d.id, "pool");
}

TEST(SaveObjectDataTest, KVDataStoresNumbersAsDecimalText) {
    KVData p("x", -12);
    EXPECT_EQ(p.v, "-12");
    // Add replaces the value, it neither sums nor appends: -12 followed by 300 gives "300".
    p.Add(300);
    EXPECT_EQ(p.v, "300");
    p.Add(std::string("abc"));
    EXPECT_EQ(p.v, "abc");
    EXPECT_EQ(KVData("k").v, "");
}
