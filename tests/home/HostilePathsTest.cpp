// Hostile names and files, in one table: whatever a scene, prefab, sprite, sound, script or
// language table names, and whatever a content or data file holds, the game logs one clear line
// (or the step is refused with a message), reads nothing outside the content folder, writes
// nothing outside the data folder and loses no save.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

#include <nlohmann/json.hpp>

#include "locale/LocalizationManager.h"
#include "monetization/CrossPromoManager.h"
#include "platform/Audio.h"
#include "platform/Canvas.h"
#include "platform/Graphic.h"
#include "platform/PersistentData.h"
#include "platform/ScriptRunner.h"
#include "platform/Sprite.h"
#include "platform/WholeFile.h"
#include "platform/sdl/ImageCodec.h"
#include "platform/sdl/SdlRenderer.h"
#include "platform/sdl/SpriteTextures.h"
#include "scene/SceneFile.h"
#include "support/LoopbackServer.h"
#include "support/PromoWorld.h"
#include "support/TestWorld.h"
#include "zarlo/persistence/DurableFile.h"
#include "zarlo/persistence/JsonDataSerializer.h"
#include "zarlo/persistence/ZrlPersister.h"

namespace fs = std::filesystem;
using namespace Platform;

namespace {

// A table of rows, each feeding the game one bad name, file or disk state, is run through one
// common set of checks. Rows builds the table from helper functions that craft bytes and names;
// each row then runs against its own Home, a temporary folder with content, data and an outside
// folder whose files carry this marker. Afterwards the test wants the row's log line exactly once,
// no marker in the log, the files outside unchanged and, where a row sets keptSave, that save
// intact. Rows needing the cross promotion call Promo first, which replaces the plain world.
constexpr const char* kSecret = "SECRET-FROM-OUTSIDE";

std::string Le32(std::uint32_t v) {
    std::string s(4, '\0');
    for (int i = 0; i < 4; ++i) s[static_cast<std::size_t>(i)] = static_cast<char>(v >> (8 * i) & 0xFF);
    return s;
}
std::string Be32(std::uint32_t v) {
    std::string s(4, '\0');
    for (int i = 0; i < 4; ++i) s[static_cast<std::size_t>(i)] = static_cast<char>(v >> (8 * (3 - i)) & 0xFF);
    return s;
}
std::string Chunk(const std::string& id, std::uint32_t claimed, const std::string& body) {
    return id + Le32(claimed) + body;
}
// A "fmt " chunk of 16 bytes at 1000 bytes a second.
std::string Fmt() { return Chunk("fmt ", 16, std::string(8, '\x01') + Le32(1000) + std::string(4, '\x01')); }
std::string Wav(const std::string& chunks) {
    return "RIFF" + Le32(static_cast<std::uint32_t>(4 + chunks.size())) + "WAVE" + chunks;
}
// A small well-formed PNG whose header asks for w x h pixels.
std::string PngClaiming(std::uint32_t w, std::uint32_t h) {
    std::string png = EncodePng(DecodedImage{4, 4, std::vector<std::uint8_t>(64, 255)});
    const std::string ihdr = "IHDR" + Be32(w) + Be32(h) + png.substr(24, 5);
    png.replace(12, 17, ihdr);
    std::uint32_t crc = 0xFFFFFFFFu;
    for (const char c : ihdr) {
        crc ^= static_cast<unsigned char>(c);
        for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    png.replace(29, 4, Be32(~crc));
    return png;
}
std::string Le16(std::uint32_t v) { return std::string{static_cast<char>(v & 0xFF), static_cast<char>(v >> 8 & 0xFF)}; }
// A 35-byte GIF whose header names a screen of screenW x screenH and whose one frame is
// frameW x frameH (two colours, a code stream of clear, one pixel, end).
std::string GifLying(std::uint32_t screenW, std::uint32_t screenH, std::uint32_t frameW, std::uint32_t frameH) {
    return "GIF89a" + Le16(screenW) + Le16(screenH) + std::string("\x80\x00\x00\x00\x00\x00\xff\xff\xff", 9) + "," +
           Le16(0) + Le16(0) + Le16(frameW) + Le16(frameH) + std::string("\x00\x02\x02\x44\x01\x00;", 7);
}
// A JSON string: quotes, backslashes and control bytes escaped, other bytes as they are.
std::string Quoted(const std::string& s) {
    std::string out = "\"";
    for (const char ch : s) {
        const auto c = static_cast<unsigned char>(ch);
        if (c == '"' || c == '\\') out += '\\', out += static_cast<char>(c);
        else if (c < 0x20) {
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\u%04x", c);
            out += buf;
        } else out += static_cast<char>(c);
    }
    return out + "\"";
}
void Write(const fs::path& file, const std::string& text) {
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
}
std::string Read(const fs::path& file) { return Platform::ReadWholeFile(file.string()).bytes; }

// A content folder beside a folder of secrets and a data folder, in one temporary folder.
class Home {
public:
    Home() {
        Log::SetEcho(false);
        const fs::path outside = m_base / "outside";
        Write(outside / "secret.txt", std::string("{\"hello\": \"") + kSecret + "\"}");
        Write(outside / "locale_en.txt", std::string("{\"hello\": \"") + kSecret + "\"}");
        Write(outside / "secret.scene.json", std::string("{\"name\": \"") + kSecret + "\", \"objects\": []}");
        Write(outside / "secret.prefab.json", std::string("{\"name\": \"") + kSecret + "\"}");
        Write(outside / "secret.svg",
              std::string("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"8\" height=\"8\"><!--") + kSecret +
                  "--></svg>");
        Write(outside / "secret.wav", Wav(Fmt() + Chunk("data", 100, std::string(100, '\0'))));
        Write(Content() / "scenes/room.scene.json", "{\"name\": \"room\", \"objects\": []}");
        Write(Content() / "sprites/cup.svg",
              "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"8\" height=\"8\"></svg>");
        for (const auto& [link, target] :
             std::map<std::string, std::string>{{"scenes/leak.scene.json", "secret.scene.json"},
                                                {"prefabs/leak.prefab.json", "secret.prefab.json"},
                                                {"sprites/leak.svg", "secret.svg"},
                                                {"sounds/leak.wav", "secret.wav"},
                                                {"leak/locale_en.txt", "secret.txt"}}) {
            fs::create_directories((Content() / link).parent_path());
            fs::create_symlink(outside / target, Content() / link);
        }
        fs::create_directory_symlink(outside, Content() / "up");
        fs::create_symlink(Content() / "scenes/room.scene.json", Content() / "scenes/alias.scene.json");
        fs::create_directories(m_base / "data");
        m_world = std::make_unique<Testing::TestWorld>(
            Testing::TestWorldOptions{.contentRoot = Content().string(), .dataFolder = (m_base / "data").string()});
        Brisolen::Scene::Install(World());
        m_before = Outside();
    }
    ~Home() {
        PersistentData::FailWritesWith(0);
        m_promo.reset();
        m_server.reset();
        m_world.reset();
        std::error_code ec;
        fs::remove_all(m_base, ec);
    }
    fs::path Base() const { return m_base; }
    fs::path Content() const { return m_base / "content"; }
    fs::path Data() const { return m_base / "data"; }
    Platform::World& World() { return m_promo ? m_promo->World().World() : m_world->World(); }
    LogCapture& Log() { return m_promo ? m_promo->World().Log() : m_world->Log(); }

    // The game with its cross promotion in place of the plain world, on an emptied data
    // folder; its description and icons come from Server().
    Testing::PromoWorld& Promo() {
        // The plain world ends before the folder is emptied, so nothing it writes on the way out
        // remains for the new one. From here on m_world is null, so a row that calls Promo must
        // not call PlayScene or Draw, which step m_world.
        m_world.reset();
        fs::remove_all(Data());
        fs::create_directories(Data());
        m_server = std::make_unique<Testing::LoopbackServer>();
        m_promo = std::make_unique<Testing::PromoWorld>(*m_server, Data().string());
        return *m_promo;
    }
    // Valid only after Promo, which creates the server.
    Testing::LoopbackServer& Server() { return *m_server; }

    // A save a row put in the data folder ("zrldata.txt"): it must be there, whole, at the end.
    std::string keptSave;

    // Loads a scene file's text as the running scene, through the scene reader.
    void PlayScene(const std::string& text) {
        // The result of loading is left unchecked on purpose: some rows spoil the scene file
        // itself, others only a name inside a readable scene. The log line decides in both cases.
        Write(Content() / "scenes/hostile.scene.json", text);
        World().LoadSceneNow("hostile");
        m_world->Step();
    }
    // Draws one frame headless, as the game would.
    void Draw() {
        auto renderer = SdlRenderer::CreateHeadless(320, 240);
        ASSERT_TRUE(renderer);
        // The renderer is local to this method, so the world must let go of it before the return,
        // or it would keep a dangling pointer.
        World().SetRenderer(renderer.get());
        m_world->Step();
        // Read after the step, when the frame's textures have been made, and kept in a field
        // because the renderer ends with this method.
        textureBytes = renderer->Sprites().TextureBytes();
        World().SetRenderer(nullptr);
    }
    std::size_t textureBytes = 0;

    // The files beside the data folder (the folder of secrets, the temporary folder's own
    // files) with their content: nothing may be written there.
    std::map<std::string, std::string> Outside() const {
        std::map<std::string, std::string> files;
        for (const auto& e : fs::recursive_directory_iterator(m_base)) {
            const bool beside =
                e.path().parent_path() == m_base || e.path().string().rfind((m_base / "outside").string(), 0) == 0;
            if (!beside || e.is_symlink() || !e.is_regular_file()) continue;
            files[e.path().string()] = Read(e.path());
        }
        return files;
    }
    const std::map<std::string, std::string>& Before() const { return m_before; }

private:
    // Declared first because the constructor body builds every other path from it.
    fs::path m_base = Testing::MakeTempFolder("hostile");
    std::unique_ptr<Testing::LoopbackServer> m_server;  // with the cross promotion only
    std::unique_ptr<Testing::TestWorld> m_world;
    std::unique_ptr<Testing::PromoWorld> m_promo;
    std::map<std::string, std::string> m_before;
};

std::string SceneWith(const std::string& object) {
    return "{\"name\": \"hostile\", \"objects\": [{\"name\": \"Canvas\", \"components\": [{\"type\": \"Canvas\"}], "
           "\"children\": [" +
           object + "]}]}";
}

// Rows are built before any Home exists, so run gets its Home as an argument and must work out
// temporary paths at that point. The log line is a fragment, not the whole message.
struct Row {
    std::string what;
    std::function<void(Home&)> run;
    std::string logLine;  // the clear line, logged exactly once
};

// The six hostile names of one kind of resource. base: the kind's folder; outsideFromFolder:
// the path from inside that folder to the secret; file: a real file of the kind, named with a
// NUL and more after it (the system would stop reading the name at the NUL and open that
// file).
struct HostileNames {
    std::string dotdot, absolute, link, nul, utf8, longName;
};
HostileNames NamesFor(const std::string& folder, const std::string& outsideFromContent, const std::string& absolute,
                      const std::string& realFile) {
    const std::string in = folder.empty() ? "" : folder + "/";
    return {outsideFromContent,  absolute,
            in + "leak",         realFile + std::string(1, '\0') + "x",
            in + "\xff\xfe\xc3", in + std::string(4096, 'a')};
}

void AddNameRows(std::vector<Row>& rows, const std::string& kind, const HostileNames& n,
                 const std::function<void(Home&, const std::string&)>& load, const std::string& missingLine) {
    const std::string link = "leads out of the content folders through a link; refused";
    rows.push_back({kind + " name with ..", [=](Home& h) { load(h, n.dotdot); }, missingLine});
    rows.push_back(
        {kind + " name that is absolute", [=](Home& h) { load(h, h.Base().string() + n.absolute); }, missingLine});
    rows.push_back({kind + " name through a link out of the content folder", [=](Home& h) { load(h, n.link); }, link});
    rows.push_back({kind + " name with a NUL byte", [=](Home& h) { load(h, n.nul); }, missingLine});
    rows.push_back({kind + " name of invalid UTF-8", [=](Home& h) { load(h, n.utf8); },
                    kind == "scene" || kind == "text table" ? missingLine : "not valid JSON"});
    rows.push_back({kind + " name of 4,096 characters", [=](Home& h) { load(h, n.longName); }, missingLine});
}

// The same save written once well, then through a disk that fails with err.
void SaveOnAFailingDisk(Home& h, int err) {
    Brisolen::Serialization::DurableFile file((h.Data() / "zrldata.txt").string());
    // This write must succeed, because its text is what the failing write has to leave in place.
    // The two texts differ, so a save that was replaced after all would show.
    ASSERT_TRUE(file.Write("{\"m_rooms\": \"played\"}"));
    h.keptSave = "{\"m_rooms\": \"played\"}";
    PersistentData::FailWritesWith(err);
    EXPECT_FALSE(file.Write("{\"m_rooms\": \"newer\"}"));
    PersistentData::FailWritesWith(0);
}

// Damaged play-state files ("zrldata.txt") beside a good backup: each is moved aside as it
// was, the backup is played and put back in its place, and one line says why.
void AddSaveFileRows(std::vector<Row>& rows) {
    using namespace Brisolen::Zarlo;
    using Brisolen::Serialization::JsonDataSerializer;
    using Brisolen::Serialization::RecordRef;
    auto text = [](const ZrlPersisterData& d) {
        return JsonDataSerializer::ToText(RecordRef(const_cast<ZrlPersisterData&>(d)));
    };
    ZrlPersisterData good;
    good.m_language = "de";
    good.m_sceneData.emplace_back("kitchen");
    for (int i = 0; i < 4; ++i) {
        auto rec = std::make_shared<SaveObjectData>("cup" + std::to_string(i));
        rec->AddPair(KVData("x", i * 10));
        rec->AddPair(KVData("active1", "1"));
        good.m_sceneData[0].m_saveables.push_back(rec);
    }
    const std::string goodText = text(good);
    ZrlPersisterData newer = good;
    newer.m_language = "fr";
    const std::string newerText = text(newer);

    std::vector<std::string> damaged = {
        "",
        " ",
        "null",
        "[]",
        "\"text\"",
        "5",
        "{\"m_language\":\"en\"} trailing",
        "{\"m_language\":\"\xff\"}",
        R"({"m_soundVolume":1e400})",
        "{\"m_deep\":" + std::string(65, '[') + std::string(65, ']') + "}",
        std::string(100000, '['),
        "{\"m_language\":\"" + std::string(200000, 'a'),
    };
    // A newer save cut short at every tenth byte, as a crash in an old version might leave it.
    for (std::size_t cut = 0; cut < newerText.size(); cut += 10) damaged.push_back(newerText.substr(0, cut));

    for (const std::string& bad : damaged)
        rows.push_back({"a damaged play-state file: " + bad.substr(0, 40),
                        [bad, goodText, text](Home& h) {
                            PersistentData& data = h.World().Data();
                            for (const std::string& f : data.List()) data.Delete(f);
                            ASSERT_TRUE(data.Write("zrldata.txt.bak", goodText));
                            ASSERT_TRUE(data.Write("zrldata.txt", bad));
                            JsonDataSerializer serializer;
                            ZrlPersister persister;
                            persister.Init(serializer);
                            EXPECT_EQ(text(persister.Data()), goodText) << "the backup is played";
                            serializer.Flush();
                            std::vector<std::string> aside;
                            for (const std::string& f : data.List())
                                if (f.starts_with("zrldata.txt.corrupt-")) aside.push_back(f);
                            ASSERT_EQ(aside.size(), 1u);
                            EXPECT_EQ(data.Read(aside[0]).value_or("<missing>"), bad)
                                << "the damaged file is kept as it was";
                            EXPECT_EQ(h.Log().Errors().size(), 1u);
                            EXPECT_FALSE(h.Log().Contains("doesnt exist"));
                            h.keptSave = goodText;
                        },
                        "cannot be read ("});
}

// Opens a FIFO for writing on a thread of its own and closes it at once: a reader that blocks
// in open() is let go with an empty file, one that does not block never meets it. The
// destructor lets a writer that is still waiting go (through a handle that follows the FIFO
// when it is renamed).
class FifoWriter {
public:
    explicit FifoWriter(const fs::path& fifo) : m_handle(::open(fifo.c_str(), O_PATH | O_CLOEXEC)) {
        m_thread = std::thread([fifo] {
            const int fd = ::open(fifo.c_str(), O_WRONLY | O_CLOEXEC);
            if (fd >= 0) ::close(fd);
        });
    }
    ~FifoWriter() {
        const std::string again = "/proc/self/fd/" + std::to_string(m_handle);
        const int fd = ::open(again.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        m_thread.join();
        if (fd >= 0) ::close(fd);
        ::close(m_handle);
    }

private:
    int m_handle;
    std::thread m_thread;
};

// Save files that are not regular files beside a good backup: none is read (a FIFO would
// block in open(), a device never ends), each is set aside, and the backup is played.
void AddSpecialFileRows(std::vector<Row>& rows) {
    using namespace Brisolen::Zarlo;
    using Brisolen::Serialization::JsonDataSerializer;
    using Brisolen::Serialization::RecordRef;
    ZrlPersisterData good;
    good.m_language = "de";
    const std::string goodText = JsonDataSerializer::ToText(RecordRef(good));
    const auto play = [goodText](Home& h) {
        JsonDataSerializer serializer;
        ZrlPersister persister;
        persister.Init(serializer);
        EXPECT_EQ(persister.Data().m_language, "de") << "the backup is played";
        serializer.Flush();
        h.keptSave = goodText;
    };
    rows.push_back({"a play-state file that is a FIFO",
                    [play, goodText](Home& h) {
                        ASSERT_TRUE(h.World().Data().Write("zrldata.txt.bak", goodText));
                        ASSERT_EQ(::mkfifo((h.Data() / "zrldata.txt").c_str(), 0600), 0);
                        FifoWriter writer(h.Data() / "zrldata.txt");
                        play(h);
                    },
                    "zrldata.txt cannot be read (not a regular file)"});
    rows.push_back({"a play-state file that is a link to /dev/zero",
                    [play, goodText](Home& h) {
                        ASSERT_TRUE(h.World().Data().Write("zrldata.txt.bak", goodText));
                        fs::create_symlink("/dev/zero", h.Data() / "zrldata.txt");
                        play(h);
                    },
                    "zrldata.txt cannot be read (not a regular file)"});
}

// Play-state files that are JSON but hold values the record cannot take: only the setting or
// the room with the bad value is set aside (one line each), the rest is played, not the backup,
// and the file as it was is kept aside.
void AddSalvageRows(std::vector<Row>& rows) {
    using namespace Brisolen::Zarlo;
    using Brisolen::Serialization::JsonDataSerializer;
    using Brisolen::Serialization::RecordRef;
    using Json = nlohmann::ordered_json;
    auto text = [](const ZrlPersisterData& d) {
        return JsonDataSerializer::ToText(RecordRef(const_cast<ZrlPersisterData&>(d)));
    };
    ZrlPersisterData good;
    good.m_language = "de";
    good.m_soundVolume = 0.5f;
    for (const char* room : {"kitchen", "garden"}) {
        good.m_sceneData.emplace_back(room);
        auto rec = std::make_shared<SaveObjectData>(std::string(room) + "-cup");
        rec->AddPair(KVData("x", 10));
        good.m_sceneData.back().m_saveables.push_back(rec);
    }
    const Json goodJson = Json::parse(text(good));
    ZrlPersisterData backup;
    backup.m_language = "fr";
    struct Case {
        std::string what;
        std::string file;
        std::string played;  // the play state's text after the start
        std::string line;
        std::size_t lines = 1;
    };
    std::vector<Case> cases;
    // Alone in the file, each of these bad members leaves a new play state.
    for (const char* bad :
         {R"({"m_language":null})", R"({"m_sceneData":null})", R"({"m_sceneData":[null]})", R"({"m_records":null})",
          R"({"m_language":5})", R"({"m_soundVolume":"loud"})", R"({"m_soundVolume":true})", R"({"m_records":[]})",
          R"({"m_records":{"id":"rec","kv":[{"k":"x","v":120}]}})", R"({"m_sceneData":{"m_sceneId":"k"}})",
          R"({"m_soundVolume":-1e39})", R"({"m_bgmVolume":123456789012345678901234567890123456789012})"})
        cases.push_back({bad, bad, text(ZrlPersisterData{}), Json::parse(bad).begin().key()});
    // Beside good members and rooms, which are kept.
    const auto with = [&](const std::function<void(Json&)>& change) {
        Json j = goodJson;
        change(j);
        return j.dump();
    };
    ZrlPersisterData loud = good;
    loud.m_soundVolume = 1.f;
    cases.push_back(
        {"a sound volume of 1e39", with([](Json& j) { j["m_soundVolume"] = 1e39; }), text(loud), "m_soundVolume: "});
    ZrlPersisterData noKitchen = good;
    noKitchen.m_sceneData.erase(noKitchen.m_sceneData.begin());
    cases.push_back({"a room with a key that is not a string",
                     with([](Json& j) { j["m_sceneData"][0]["m_saveables"][0]["kv"][0]["k"] = nullptr; }),
                     text(noKitchen), "m_sceneData[0] (\"kitchen\"): "});
    ZrlPersisterData neither = noKitchen;
    neither.m_bgmVolume = 1.f;
    neither.m_sceneData.clear();
    cases.push_back({"two bad rooms and a bad setting", with([](Json& j) {
                         j["m_bgmVolume"] = "half";
                         j["m_sceneData"][0]["m_saveables"] = 7;
                         j["m_sceneData"][1]["m_sceneId"] = false;
                     }),
                     text(neither), "m_bgmVolume: ", 3});
    for (const Case& c : cases)
        rows.push_back(
            {"a play-state file with a value it cannot take: " + c.what.substr(0, 60),
             [c, backupText = text(backup)](Home& h) {
                 PersistentData& data = h.World().Data();
                 ASSERT_TRUE(data.Write("zrldata.txt.bak", backupText));
                 ASSERT_TRUE(data.Write("zrldata.txt", c.file));
                 JsonDataSerializer serializer;
                 ZrlPersister persister;
                 persister.Init(serializer);
                 EXPECT_EQ(JsonDataSerializer::ToText(RecordRef(const_cast<ZrlPersisterData&>(persister.Data()))),
                           c.played);
                 serializer.Flush();
                 std::vector<std::string> aside;
                 for (const std::string& f : data.List())
                     if (f.starts_with("zrldata.txt.corrupt-")) aside.push_back(f);
                 ASSERT_EQ(aside.size(), 1u);
                 EXPECT_EQ(data.Read(aside[0]).value_or("<missing>"), c.file) << "the file as it was is kept";
                 EXPECT_EQ(h.Log().Count("; set aside, the rest is played"), c.lines);
                 h.keptSave = c.file;  // not yet rewritten: the next save writes what is played
             },
             c.line});
}

// What the cross promotion's description names comes from outside: image names that climb
// out or hide a NUL, other schemes, images too large or cut short, a vast description. None
// is shown, and nothing is written outside the promotion's own files.
void AddCrossPromoRows(std::vector<Row>& rows) {
    struct Case {
        std::string what, img, served, bytes, line;
    };
    const std::vector<Case> cases = {
        {"dot dot", "/img/..", "/img/x", Testing::PromoPng(4, 4), "is not a plain file name"},
        {"an escaped folder", "/img/a%2F..%2Fb.png", "/img/x", Testing::PromoPng(4, 4), "is not a plain file name"},
        {"backslashes", "/img/..\\\\escape.png", "/img/x", Testing::PromoPng(4, 4), "is not a plain file name"},
        {"a NUL", "/img/a\\u0000b.png", "/img/x", Testing::PromoPng(4, 4), "is not a plain file name"},
        {"300 characters", "/img/" + std::string(300, 'x') + ".png", "/img/x", Testing::PromoPng(4, 4),
         "is not a plain file name"},
        {"a file address", "file:///etc/passwd", "/img/x", Testing::PromoPng(4, 4), "only https addresses are fetched"},
        {"an image too large", "/img/big.png", "/img/big.png", Testing::PromoPng(2000, 2000), "over the limit of 1024"},
        {"a GIF whose frame is larger than its screen", "/img/liar.png", "/img/liar.png", GifLying(16, 16, 2000, 2),
         "could not be decoded"},
        {"an image cut short", "/img/cut.png", "/img/cut.png", Testing::PromoPng(8, 8).substr(0, 40),
         "could not be decoded"},
    };
    for (const Case& c : cases)
        rows.push_back({"a cross-promotion icon named with " + c.what,
                        [c](Home& h) {
                            Testing::PromoWorld& promo = h.Promo();
                            const std::string img = c.img.starts_with("/") ? h.Server().Url(c.img) : c.img;
                            h.Server().Serve(c.served, {.body = c.bytes, .contentType = "image/png"});
                            h.Server().Serve("/promo.json", {.body = R"({"banners": [{"img": ")" + img +
                                                                     R"(", "url": "market://x"}], "popups": []})"});
                            promo.Start();
                            EXPECT_EQ(promo.Shown(), 0);
                            EXPECT_TRUE(fs::is_empty(h.Data() / "crosspromo"));
                            for (const auto& e : fs::directory_iterator(h.Data())) {
                                const std::string name = e.path().filename().string();
                                EXPECT_TRUE(name == "crosspromo" || name.starts_with("zrldata.txt") ||
                                            name.starts_with("crosspromo.txt"))
                                    << name;
                            }
                        },
                        c.line});
    rows.push_back({"a cross-promotion description of 1 MiB",
                    [](Home& h) {
                        Testing::PromoWorld& promo = h.Promo();
                        h.Server().Serve("/promo.json", {.body = std::string(1u << 20, ' ')});
                        promo.Start();
                        EXPECT_EQ(promo.Stored(), R"({"banners":[],"popups":[]})");
                    },
                    "over the size limit"});
}

std::vector<Row> Rows() {
    std::vector<Row> rows;
    AddNameRows(
        rows, "scene", NamesFor("", "../../outside/secret", "/outside/secret", "room.scene.json"),
        [](Home& h, const std::string& name) { EXPECT_FALSE(h.World().LoadSceneNow(name)); }, "scene not found: ");
    AddNameRows(
        rows, "prefab", NamesFor("prefabs", "../outside/secret", "/outside/secret", "prefabs/leak.prefab.json"),
        [](Home& h, const std::string& name) { h.PlayScene(SceneWith("{\"prefab\": " + Quoted(name) + "}")); },
        "no prefab \"");
    AddNameRows(
        rows, "sprite", NamesFor("sprites", "../outside/secret", "/outside/secret", "sprites/cup.svg"),
        [](Home& h, const std::string& name) {
            h.PlayScene(SceneWith(
                "{\"name\": \"Cup\", \"components\": [{\"type\": \"Image\", \"sprite\": " + Quoted(name) + "}]}"));
        },
        "no sprite \"");
    AddNameRows(
        rows, "sound", NamesFor("sounds", "../outside/secret", "/outside/secret", "sounds/leak.wav"),
        [](Home& h, const std::string& name) {
            h.PlayScene(SceneWith(
                "{\"name\": \"Bell\", \"components\": [{\"type\": \"AudioPlayer\", \"clip\": " + Quoted(name) + "}]}"));
        },
        "no audio clip \"");
    AddNameRows(
        rows, "text table", NamesFor("", "../outside", "/outside", "leak"),
        [](Home&, const std::string& folder) {
            Brisolen::Locale::LocalizationManager locale;
            locale.m_path = folder;
            locale.m_languages = {Brisolen::Locale::LocaleLangData{}};
            locale.InitSystem();
            EXPECT_EQ(locale.Table("en"), nullptr);
        },
        "LocalizationManager: no language table ");
    // Links: one inside the content folder is followed; a folder link out of it is refused,
    // logged once however often it is asked for.
    rows.push_back({"a folder link out of the content folder, asked for again and again",
                    [](Home& h) {
                        Resources& res = h.World().GetResources();
                        EXPECT_EQ(res.FindFile("scenes/alias.scene", {".json"}),
                                  (h.Content() / "scenes/alias.scene.json").string());
                        EXPECT_TRUE(h.World().LoadSceneNow("alias"));
                        EXPECT_EQ(res.FindFile("up/secret", {".txt"}), "");
                        EXPECT_EQ(res.FindFile("up/secret", {".txt"}), "");
                        EXPECT_EQ(res.LoadText("up/secret"), std::nullopt);
                    },
                    "leads out of the content folders through a link; refused"});
    // A script names files only in its screenshot steps: each must be a plain file name.
    for (const std::string& name : {std::string("../../outside/shot.png"), std::string("/tmp/shot.png"),
                                    std::string("a\\b.png"), std::string(4096, 'a') + ".png"})
        rows.push_back({"script screenshot named " + name.substr(0, 24),
                        [name](Home&) {
                            Script script;
                            std::string error;
                            EXPECT_FALSE(ParseScript("screenshot " + name + "\n", "tour.txt", script, error));
                            Platform::Log::Error(error);  // the game prints it and ends with status 1
                        },
                        "tour.txt:1: expected: screenshot FILE.png (a plain file name)"});

    // Files that are not what they should be.
    rows.push_back({"a folder where a scene file is expected",
                    [](Home& h) {
                        fs::create_directories(h.Content() / "scenes/folder.scene.json");
                        EXPECT_FALSE(h.World().LoadSceneNow("folder"));
                    },
                    "scene not found: folder"});
    rows.push_back({"an empty scene file",
                    [](Home& h) {
                        Write(h.Content() / "scenes/empty.scene.json", "");
                        EXPECT_FALSE(h.World().LoadSceneNow("empty"));
                        EXPECT_TRUE(h.Log().Contains("not valid JSON"));
                    },
                    "empty.scene.json"});
    rows.push_back({"a scene file of more than 16 MiB",
                    [](Home& h) {
                        Write(h.Content() / "scenes/vast.scene.json", "{}");
                        fs::resize_file(h.Content() / "scenes/vast.scene.json", kMaxContentText + 1);  // sparse
                        EXPECT_FALSE(h.World().LoadSceneNow("vast"));
                        fs::resize_file(h.Content() / "scenes/vast.scene.json", kMaxContentText);
                        const auto atTheCap = ReadContentText((h.Content() / "scenes/vast.scene.json").string());
                        ASSERT_TRUE(atTheCap) << "a file of exactly the cap is read";
                        EXPECT_EQ(atTheCap->size(), static_cast<std::size_t>(kMaxContentText));
                    },
                    "vast.scene.json is larger than 16777216 bytes; not read"});
    // Scene files whose text would exhaust the reader: nesting without end, bytes that are not
    // text.
    const std::string deepArrays = std::string(100000, '[') + std::string(100000, ']');
    std::string deepObjects = R"({"objects": [)";
    for (int i = 0; i < 100000; ++i) deepObjects += R"({"children": [)";
    for (int i = 0; i < 100000; ++i) deepObjects += "]}";
    deepObjects += "]}";
    for (const auto& [what, text, line] : {std::tuple<std::string, std::string, std::string>{
                                               "arrays nested 100,000 deep", deepArrays, "nested deeper than"},
                                           {"objects nested 100,000 deep", deepObjects, "nested deeper than"},
                                           {"invalid UTF-8", "{\"name\": \"\xff\"}", "not valid JSON"}})
        rows.push_back({"a scene file of " + what, [text](Home& h) { h.PlayScene(text); }, line});
    rows.push_back(
        {"a folder where a sprite is expected",
         [](Home& h) {
             fs::create_directories(h.Content() / "sprites/folder.svg");
             h.PlayScene(SceneWith(
                 "{\"name\": \"Cup\", \"components\": [{\"type\": \"Image\", \"sprite\": \"sprites/folder\"}]}"));
         },
         "no sprite \"sprites/folder\""});
    rows.push_back({"an empty sound file",
                    [](Home& h) {
                        Write(h.Content() / "sounds/empty.wav", "");
                        EXPECT_EQ(h.World().GetResources().LoadAudioClip("sounds/empty"), nullptr);
                    },
                    "audio clip could not be read: "});
    rows.push_back({"a WAV file claiming more sound than it holds",
                    [](Home& h) {
                        Write(h.Content() / "sounds/liar.wav",
                              Wav(Fmt() + Chunk("data", 0xFFFFFFF0u, std::string(250, '\0'))));
                        AudioClip* clip = h.World().GetResources().LoadAudioClip("sounds/liar");
                        ASSERT_NE(clip, nullptr);
                        EXPECT_FLOAT_EQ(clip->duration, 0.25f) << "it plays for what is there";
                        Write(h.Content() / "sounds/fair.wav", Wav(Fmt() + Chunk("data", 500, std::string(500, '\0'))));
                        AudioClip* fair = h.World().GetResources().LoadAudioClip("sounds/fair");
                        ASSERT_NE(fair, nullptr);
                        EXPECT_FLOAT_EQ(fair->duration, 0.5f) << "an honest file, for comparison";
                    },
                    "liar.wav: its sound data claims 4294967280 bytes, more than the file holds"});
    // WAV headers that would send the chunk walk round in circles or past the end of the file:
    // each clip is refused, and nothing is read beyond the file.
    for (const auto& [what, bytes] : std::vector<std::pair<std::string, std::string>>{
             {"a chunk size that wraps to nothing", Wav(Chunk("junk", 0xFFFFFFF7u, ""))},
             {"an odd chunk size that wraps with its pad byte", Wav(Chunk("junk", 0xFFFFFFFFu, "") + Fmt())},
             {"a chunk that claims more than the file", Wav(Chunk("LIST", 0x7FFFFFF0u, "abc") + Fmt())},
             {"a format chunk that ends early", Wav(Chunk("fmt ", 16, "\x01\x01"))},
             {"a format chunk shorter than its rate field", Wav(Chunk("fmt ", 4, "abcd") + Chunk("data", 4, "abcd"))},
             {"a header cut inside the first chunk header", Wav("fmt")},
             {"sound data before any format", Wav(Chunk("data", 4, "abcd") + Fmt())},
             {"RIFF that is not WAVE", "RIFF" + Le32(4) + "AVI "}})
        rows.push_back({"a WAV file with " + what,
                        [bytes](Home& h) {
                            Write(h.Content() / "sounds/odd.wav", bytes);
                            EXPECT_EQ(h.World().GetResources().LoadAudioClip("sounds/odd"), nullptr);
                        },
                        "audio clip could not be read: "});
    rows.push_back(
        {"a PNG of 20,000 x 20,000 pixels",
         [](Home& h) {
             int w = 0, height = 0;
             ASSERT_TRUE(ProbeImageSize(PngClaiming(20000, 20000), w, height)) << "a well-formed file";
             ASSERT_EQ(w, 20000);
             Write(h.Content() / "sprites/huge.png", PngClaiming(20000, 20000));
             h.PlayScene(SceneWith(
                 "{\"name\": \"Cup\", \"components\": [{\"type\": \"Image\", \"sprite\": \"sprites/huge\"}]}"));
             h.Draw();
             EXPECT_EQ(h.textureBytes, 0u) << "refused before it is decoded";
         },
         "(20000 x 20000 pixels, more than 4096 a side)"});
    // A GIF's header names its screen, not its frames: a GIF named as a PNG is not decoded
    // at all, whatever it claims.
    rows.push_back(
        {"a GIF named .png, its frame taller than the limit",
         [](Home& h) {
             const std::string gif = GifLying(16, 16, 2, 5000);
             ASSERT_EQ(gif.size(), 35u);
             Write(h.Content() / "sprites/liar.png", gif);
             h.PlayScene(SceneWith(
                 "{\"name\": \"Cup\", \"components\": [{\"type\": \"Image\", \"sprite\": \"sprites/liar\"}]}"));
             h.Draw();
             EXPECT_EQ(h.textureBytes, 0u);
         },
         "liar.png (not a PNG or JPEG image)"});
    rows.push_back(
        {"an SVG claiming a huge size",
         [](Home& h) {
             Write(h.Content() / "sprites/vast.svg",
                   "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"1000000000\" height=\"500000000\"><rect "
                   "width=\"8\" height=\"8\"/></svg>");
             Sprite* vast = h.World().GetResources().LoadSprite("sprites/vast");
             ASSERT_NE(vast, nullptr);
             EXPECT_EQ(vast->size, (Vector2{8192.f, 4096.f})) << "shrunk to fit, its shape kept";
             h.PlayScene(SceneWith(
                 "{\"name\": \"Cup\", \"components\": [{\"type\": \"Image\", \"sprite\": \"sprites/vast\"}]}"));
             h.World().Scenes().ActiveScene().Objects().front()->Child(0)->GetComponent<Image>()->SetNativeSize();
             h.Draw();
             EXPECT_LE(h.textureBytes, 4u * 4096u * 4096u) << "drawn within the rasterising limit";
         },
         "vast.svg: its size 1000000000 x 500000000 is more than 8192 a side"});

    // The data folder: nothing is written outside it, and a disk that refuses writes or is full
    // keeps the last save whole.
    // Names that climb out, are empty or hide a NUL: neither written nor read.
    for (const std::string& name : {std::string("../outside/save.txt"), std::string("a/../../outside/save.txt"),
                                    std::string(), std::string("save.txt") + std::string(1, '\0') + "x"})
        rows.push_back({"a save named \"" + name.substr(0, name.find('\0')) + "\"",
                        [name](Home& h) {
                            EXPECT_FALSE(h.World().Data().Write(name, "x"));
                            EXPECT_FALSE(h.World().Data().Read(name));
                        },
                        "refused to write outside the data folder: "});
    // An absolute name beside the data folder, inside this test's own folder, where a write
    // would show among the files compared before and after.
    rows.push_back({"a save named by an absolute path",
                    [](Home& h) {
                        EXPECT_FALSE(h.World().Data().Write((h.Base() / "save.txt").string(), "x"));
                        EXPECT_FALSE(h.World().Data().Read((h.Base() / "outside/secret.txt").string()));
                    },
                    "refused to write outside the data folder: "});
    rows.push_back({"a data folder refusing writes (EACCES)", [](Home& h) { SaveOnAFailingDisk(h, EACCES); },
                    "zrldata.txt (Permission denied); the previous file is kept"});
    rows.push_back({"a full data folder (ENOSPC)", [](Home& h) { SaveOnAFailingDisk(h, ENOSPC); },
                    "zrldata.txt (No space left on device); the previous file is kept"});
    rows.push_back({"an empty save file",
                    [](Home& h) {
                        Brisolen::Serialization::DurableFile file((h.Data() / "zrldata.txt").string());
                        ASSERT_TRUE(file.Write("{\"m_rooms\": \"played\"}"));
                        ASSERT_TRUE(file.Write("{\"m_rooms\": \"played\"}"));
                        Write(h.Data() / "zrldata.txt", "");
                        std::string read;
                        EXPECT_TRUE(file.Read([&](const std::string& text) {
                            read = text;
                            return text.empty() ? std::string("empty") : std::string();
                        }));
                        EXPECT_EQ(read, "{\"m_rooms\": \"played\"}") << "the backup is read instead";
                        h.keptSave = read;
                    },
                    "zrldata.txt.bak"});
    rows.push_back({"a save file of more than 16 MiB",
                    [](Home& h) {
                        Brisolen::Serialization::DurableFile file((h.Data() / "zrldata.txt").string());
                        ASSERT_TRUE(file.Write("{\"m_rooms\": \"played\"}"));
                        ASSERT_TRUE(file.Write("{\"m_rooms\": \"played\"}"));
                        fs::resize_file(h.Data() / "zrldata.txt",
                                        Brisolen::Serialization::DurableFile::MaxBytes + 1);  // sparse
                        std::string read;
                        EXPECT_TRUE(file.Read([&](const std::string& text) {
                            read = text;
                            return std::string();
                        }));
                        EXPECT_EQ(read, "{\"m_rooms\": \"played\"}") << "the backup is read, the vast file never";
                        h.keptSave = read;
                    },
                    "larger than 16777216 bytes"});
    AddSaveFileRows(rows);
    AddSalvageRows(rows);
    AddSpecialFileRows(rows);
    AddCrossPromoRows(rows);
    return rows;
}

}  // namespace

TEST(HostilePaths, EachIsOneClearLineAndNothingOutsideIsReadOrWritten) {
    // Each row gets a fresh Home, so no log line, file or fault carries over. A failed ASSERT
    // inside a row returns from that row's lambda only, and the common checks below still run.
    for (const Row& row : Rows()) {
        SCOPED_TRACE(row.what);
        Home home;
        row.run(home);
        std::string logged;
        // Collected just for the failure message, and cut at 300 characters because some lines may
        // quote names of 4,096.
        for (const std::string& line : home.Log().Errors()) logged += "\n  " + line.substr(0, 300);
        EXPECT_EQ(home.Log().Count(row.logLine), 1u) << "expected once: " << row.logLine << "; logged:" << logged;
        for (const std::string& line : home.Log().Errors()) EXPECT_EQ(line.find(kSecret), std::string::npos) << line;
        for (const auto& root : home.World().Scenes().ActiveScene().Objects())
            EXPECT_EQ(root->Name().find(kSecret), std::string::npos) << "a scene from outside was loaded";
        EXPECT_EQ(home.Outside(), home.Before()) << "something was written outside the data folder";
        if (!home.keptSave.empty()) {
            // Read from disk while the Home is still alive, since its destructor removes the
            // folder.
            EXPECT_EQ(Read(home.Data() / "zrldata.txt"), home.keptSave) << "the save was lost";
        }
    }
}
