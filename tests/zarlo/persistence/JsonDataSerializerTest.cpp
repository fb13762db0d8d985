#include "zarlo/persistence/JsonDataSerializer.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "helpers/SaveGeneration.h"
#include "support/TestWorld.h"

using Brisolen::Serialization::JsonDataSerializer;
using Brisolen::Zarlo::ZrlPersisterData;

// Saves are written on another thread, yet a load, an existence check or a delete sees every
// save made before it, and a serializer that ends leaves its last save in place.
TEST(JsonDataSerializerTest, ReadsSeeEverySaveMadeBeforeThem) {
    const std::string dir = Testing::MakeTempFolder("serializer");
    const std::string path = dir + "/zrldata.txt";
    {
        JsonDataSerializer serializer;
        for (int g = 1; g <= 5; ++g) serializer.Save(Testing::MakeGeneration(g), path);
        const auto loaded = serializer.Load<ZrlPersisterData>(path);
        ASSERT_TRUE(loaded);
        EXPECT_EQ(Testing::GenerationOf(*loaded), 5);

        serializer.Save(Testing::MakeGeneration(6), dir + "/other.txt");
        serializer.Delete(dir + "/other.txt");
        EXPECT_FALSE(serializer.Exists(dir + "/other.txt"));
        serializer.Save(Testing::MakeGeneration(7), dir + "/other.txt");
        EXPECT_TRUE(serializer.Exists(dir + "/other.txt"));

        for (int g = 8; g <= 20; ++g) serializer.Save(Testing::MakeGeneration(g), path);
    }
    const auto last = JsonDataSerializer().Load<ZrlPersisterData>(path);
    ASSERT_TRUE(last);
    EXPECT_EQ(Testing::GenerationOf(*last), 20);
    std::filesystem::remove_all(dir);
}
