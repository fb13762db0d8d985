/*
 * Drives ZrlPersister through whole sessions: a start that reads or creates zrldata.txt, changes
 * to settings, rooms and records in memory, a save through the serializer, and a new start that
 * reads the result. Object records belong to the current room, so SetSceneData has to come before
 * SetObjectData and GetObjectData. Other tests put hand-written files in place first, to fix what
 * is kept, defaulted or set aside when a file is damaged or incomplete.
 */
#include "zarlo/persistence/ZrlPersister.h"

#include <gtest/gtest.h>

#include "support/TestWorld.h"
#include "zarlo/persistence/JsonDataSerializer.h"

using Brisolen::Serialization::JsonDataSerializer;
using Brisolen::Serialization::RecordRef;
using Brisolen::Zarlo::KVData;
using Brisolen::Zarlo::SaveObjectData;
using Brisolen::Zarlo::ZrlPersister;
using Brisolen::Zarlo::ZrlPersisterData;

namespace {

class ZrlPersisterTest : public ::testing::Test {
protected:
    // A persister as the game starts it: reads (or creates) "zrldata.txt".
    std::unique_ptr<ZrlPersister> Start() {
        // Each call builds a new persister over the same world and serializer, so a second call in
        // a test stands for a restart of the game.
        auto p = std::make_unique<ZrlPersister>();
        p->Init(serializer);
        return p;
    }
    // The file as it is once every save handed over is in place.
    std::string File(const std::string& name = "zrldata.txt") {
        serializer.Flush();
        // A file that is not there reads as "<missing>", so a comparison fails with a readable
        // text.
        return world.World().Data().Read(name).value_or("<missing>");
    }
    static std::string Text(const ZrlPersisterData& d) {
        return JsonDataSerializer::ToText(RecordRef(const_cast<ZrlPersisterData&>(d)));
    }
    std::vector<std::string> CorruptFiles() {
        std::vector<std::string> out;
        for (const std::string& f : world.World().Data().List())
            if (f.starts_with("zrldata.txt.corrupt-")) out.push_back(f);
        return out;
    }

    // The world is declared before the serializer, so it is built first and destroyed last, and
    // the serializer never outlives it.
    Testing::TestWorld world;
    JsonDataSerializer serializer;
};

// Compared byte for byte, so a change to a member's name, order or default shows up here. Whole
// floats keep their ".0", and the temporary record has no place in the file.
constexpr const char* kDefaultFile =
    R"({"m_language":"en","m_soundVolume":1.0,"m_bgmVolume":1.0,"m_sceneData":[],)"
    R"("m_records":{"id":"rec","kv":[]},"m_processedRecords":{"id":"processed_rec","kv":[]}})";

}  // namespace

TEST_F(ZrlPersisterTest, FirstStartWritesTheDefaults) {
    auto p = Start();
    EXPECT_TRUE(world.Log().Contains("zrl data doesnt exist, create new"));
    EXPECT_EQ(File(), kDefaultFile);
    EXPECT_EQ(p->Language(), "en");
    EXPECT_EQ(p->SoundVolume(), 1.f);
    EXPECT_EQ(p->BGMVolume(), 1.f);
    EXPECT_EQ(p->GetTemp().id, "temporary");
    EXPECT_EQ(ZrlPersister::GetPath(), world.DataDir() + "/zrldata.txt");

    // The second start reads the file and says nothing.
    world.Log().Clear();
    Start();
    EXPECT_FALSE(world.Log().Contains("doesnt exist"));
}

TEST_F(ZrlPersisterTest, SavedFileIsCompactWithMembersInOrderAndStringValues) {
    auto p = Start();
    p->SetLanguage("ar");
    p->SetSoundVolume(0.5f);
    p->SetSceneData("kitchen");
    auto cup = std::make_shared<SaveObjectData>("cup");
    cup->InsertPair(KVData("x", 120));
    cup->InsertPair(KVData("y", -12));
    cup->InsertPair(KVData("parent", ""));
    p->SetObjectData(cup);
    p->GetRecord().AddPair(KVData("rec_key", "a b"));
    // The temporary record lives in memory only; the expected text below has no trace of this
    // pair.
    p->GetTemp().AddPair(KVData("never", "written"));
    p->Save(serializer);
    EXPECT_EQ(
        File(),
        R"({"m_language":"ar","m_soundVolume":0.5,"m_bgmVolume":1.0,)"
        R"("m_sceneData":[{"m_sceneId":"kitchen","m_saveables":[{"id":"cup","kv":[{"k":"x","v":"120"},{"k":"y","v":"-12"},{"k":"parent","v":""}]}]}],)"
        R"("m_records":{"id":"rec","kv":[{"k":"rec_key","v":"a b"}]},"m_processedRecords":{"id":"processed_rec","kv":[]}})");
    // The previous file is kept beside it.
    EXPECT_EQ(File("zrldata.txt.bak"), kDefaultFile);
}

TEST_F(ZrlPersisterTest, RoomsSurviveARestartAndRecordsAreLive) {
    {
        auto p = Start();
        p->SetSceneData("kitchen");
        auto cup = std::make_shared<SaveObjectData>("cup");
        cup->InsertPair(KVData("collider_area", "table"));
        p->SetObjectData(cup);
        p->SetSceneData("garden");
        p->SetObjectData(std::make_shared<SaveObjectData>("spade"));
        p->Save(serializer);
    }
    // Nothing flushes the serializer explicitly between the save and this start, so Init has to
    // find the data that was only just handed over.
    auto p = Start();
    ASSERT_EQ(p->Data().m_sceneData.size(), 2u);
    // Which room is current is not part of the file, so after a restart no object is found until
    // SetSceneData is called.
    EXPECT_EQ(p->GetObjectData("cup"), nullptr) << "no room is current yet";
    p->SetSceneData("KITCHEN");  // the same room, and said to be one
    EXPECT_EQ(world.Log().Count("room id \"KITCHEN\" is the saved room \"kitchen\" (letter case does not count)"), 1u);
    auto cup = p->GetObjectData("Cup");
    ASSERT_NE(cup, nullptr);
    std::string area;
    EXPECT_TRUE(cup->TryGetString("collider_area", area));
    EXPECT_EQ(area, "table");
    EXPECT_EQ(p->GetObjectData("spade"), nullptr) << "other rooms' records are not visible";

    // The record handed out is the stored one: a change reaches the next save.
    cup->InsertPair(KVData("collider_area", "shelf"));
    // There is no SetObjectData call before this save: the change travels through the shared
    // pointer alone.
    p->Save(serializer);
    EXPECT_NE(File().find(R"({"k":"collider_area","v":"shelf"})"), std::string::npos);
}

TEST_F(ZrlPersisterTest, RoomEntries) {
    auto p = Start();
    ZrlPersisterData d;
    // The two entries are built by hand and saved past the persister, because SetSceneData treats
    // "Kitchen" and "kitchen" as one room and would not create the second.
    d.m_sceneData.emplace_back("kitchen");
    d.m_sceneData.emplace_back("Kitchen");
    // Only the second entry holds an object, so finding it shows which of the two was chosen.
    d.m_sceneData[1].m_saveables.push_back(std::make_shared<SaveObjectData>("second"));
    serializer.Save(d, ZrlPersister::GetPath());
    p = Start();

    // The last entry with the id becomes current.
    p->SetSceneData("kitchen");
    EXPECT_NE(p->GetObjectData("second"), nullptr);
    EXPECT_EQ(p->Data().m_sceneData.size(), 2u);

    // Saving a room replaces its list in full, in the order given.
    p->ClearSaveables();
    p->SetObjectData(std::make_shared<SaveObjectData>("b"));
    p->SetObjectData(std::make_shared<SaveObjectData>("a"));
    ASSERT_EQ(p->CurSceneData()->m_saveables.size(), 2u);
    // "b" was set first and stays first: the list keeps the order of the calls and is not sorted
    // by id.
    EXPECT_EQ(p->CurSceneData()->m_saveables[0]->id, "b");

    // An empty id never matches: each call appends a new entry.
    p->SetSceneData("");
    p->SetSceneData("");
    // The two kitchen entries plus one for each of the two calls with an empty id make four.
    EXPECT_EQ(p->Data().m_sceneData.size(), 4u);
}

TEST_F(ZrlPersisterTest, FlushForgetsRoomsAndRecordsButKeepsSettingsAndTheCurrentRoom) {
    auto p = Start();
    p->SetLanguage("fr");
    p->SetSceneData("garden");
    p->SetObjectData(std::make_shared<SaveObjectData>("spade"));
    p->SetSceneData("kitchen");
    p->SetObjectData(std::make_shared<SaveObjectData>("cup"));
    p->GetRecord().AddPair(KVData("k", "v"));
    p->GetProcessedRecord().AddPair(KVData("k", "v"));
    // Two rooms exist at this point, garden and kitchen. Afterwards one entry is left, a fresh one
    // for kitchen without the cup, and the two records are empty but keep their ids.
    p->FlushSaveObjects();
    EXPECT_EQ(p->Language(), "fr");
    EXPECT_EQ(p->GetRecord().Count(), 0);
    EXPECT_EQ(p->GetRecord().id, "rec");
    EXPECT_EQ(p->GetProcessedRecord().id, "processed_rec");
    // The room being played saves into a new entry of its own.
    ASSERT_EQ(p->Data().m_sceneData.size(), 1u);
    EXPECT_EQ(p->CurSceneData()->m_sceneId, "kitchen");
    EXPECT_EQ(p->GetObjectData("cup"), nullptr);
}

TEST_F(ZrlPersisterTest, ADamagedFileWithoutBackupStartsFromTheDefaults) {
    // The text breaks off after a comma, where the parser wants the next member's name; that is
    // the message expected in the log.
    world.World().Data().Write("zrldata.txt", R"({"m_language":"de",)");
    auto p = Start();
    // The "de" that stood before the break is not taken over: a file that cannot be parsed is
    // given up as a whole.
    EXPECT_EQ(p->Language(), "en");
    EXPECT_EQ(File(), kDefaultFile);
    EXPECT_EQ(CorruptFiles().size(), 1u);
    EXPECT_TRUE(world.Log().Contains("expected a member's name"));
    EXPECT_TRUE(world.Log().Contains("zrl data doesnt exist, create new"));
}

// One value the record cannot take sets aside that setting only, without a backup too.
TEST_F(ZrlPersisterTest, ABadSettingIsSetAsideAndTheRestKept) {
    world.World().Data().Write("zrldata.txt",
                               R"({"m_language":"de","m_soundVolume":"x","m_sceneData":[{"m_sceneId":"k"}]})");
    auto p = Start();
    EXPECT_EQ(p->Language(), "de");
    EXPECT_EQ(p->SoundVolume(), 1.f);
    EXPECT_EQ(p->Data().m_sceneData.size(), 1u);
    // A corrupt file is kept here as well, although the rest of the settings were loaded and the
    // start does not count as a first one.
    EXPECT_EQ(CorruptFiles().size(), 1u);
    EXPECT_TRUE(world.Log().Contains("zrldata.txt: m_soundVolume: expected a number; set aside, the rest is played"));
    EXPECT_FALSE(world.Log().Contains("doesnt exist"));
}

TEST_F(ZrlPersisterTest, MissingAndUnknownMembers) {
    world.World().Data().Write("zrldata.txt",
                               R"({"m_bgmVolume":0.25,"m_future":{"a":[1,2]},"m_sceneData":[{"m_sceneId":"k"}]})");
    auto p = Start();
    // Neither the unknown m_future nor the absent members count as errors. What the file leaves
    // out keeps its default, down to the id "rec" of the records.
    EXPECT_TRUE(world.Log().Errors().empty());
    EXPECT_EQ(p->Language(), "en");
    EXPECT_EQ(p->BGMVolume(), 0.25f);
    ASSERT_EQ(p->Data().m_sceneData.size(), 1u);
    EXPECT_TRUE(p->Data().m_sceneData[0].m_saveables.empty());
    EXPECT_EQ(p->GetRecord().id, "rec");
}
