// Hostile names and files, in one table: whatever a scene, prefab, sprite, sound, script or
// language table names, and whatever a content or data file holds, the game logs one clear line
// (or the step is refused with a message), reads nothing outside the content folder, writes
// nothing outside the data folder and loses no save.
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <string>

#include "locale/LocalizationManager.h"
#include "platform/Audio.h"
#include "platform/Canvas.h"
#include "platform/Graphic.h"
#include "platform/PersistentData.h"
#include "platform/ScriptRunner.h"
#include "platform/Sprite.h"
#include "platform/sdl/ImageCodec.h"
#include "platform/sdl/SdlRenderer.h"
#include "platform/sdl/SpriteTextures.h"
#include "scene/SceneFile.h"
#include "support/TestWorld.h"
#include "zarlo/DurableFile.h"

namespace fs = std::filesystem;
using namespace Platform;

namespace {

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
// A WAV file at 1000 bytes a second whose data chunk claims `claimed` bytes and holds `held`.
std::string Wav(std::uint32_t claimed, std::size_t held) {
    const std::string fmt = "fmt " + Le32(16) + std::string(8, '\x01') + Le32(1000) + std::string(4, '\x01');
    const std::string chunks = fmt + "data" + Le32(claimed) + std::string(held, '\0');
    return "RIFF" + Le32(static_cast<std::uint32_t>(4 + chunks.size())) + "WAVE" + chunks;
}
// A small well-formed PNG whose header asks for w x h pixels.
std::string PngClaiming(std::uint32_t w, std::uint32_t h) {
    std::string png = EncodePng(DecodedImage{4, 4, std::vector<std::uint8_t>(64, 255)});
    const std::string ihdr = "IHDR" + Be32(w) + Be32(h) + png.substr(24, 5);
    png.replace(12, 17, ihdr);
    std::uint32_t crc = 0xFFFFFFFFu;
    for (unsigned char c : ihdr) {
        crc ^= c;
        for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    png.replace(29, 4, Be32(~crc));
    return png;
}
// A JSON string: quotes, backslashes and control bytes escaped, other bytes as they are.
std::string Quoted(const std::string& s) {
    std::string out = "\"";
    for (unsigned char c : s) {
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
        Write(outside / "secret.svg", std::string("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"8\" height=\"8\"><!--") + kSecret + "--></svg>");
        Write(outside / "secret.wav", Wav(100, 100));
        Write(Content() / "scenes/room.scene.json", "{\"name\": \"room\", \"objects\": []}");
        Write(Content() / "sprites/cup.svg", "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"8\" height=\"8\"></svg>");
        for (const auto& [link, target] : std::map<std::string, std::string>{{"scenes/leak.scene.json", "secret.scene.json"},
                                                                             {"prefabs/leak.prefab.json", "secret.prefab.json"},
                                                                             {"sprites/leak.svg", "secret.svg"},
                                                                             {"sounds/leak.wav", "secret.wav"},
                                                                             {"leak/locale_en.txt", "secret.txt"}}) {
            fs::create_directories((Content() / link).parent_path());
            fs::create_symlink(outside / target, Content() / link);
        }
        fs::create_directories(m_base / "data");
        m_world = std::make_unique<Testing::TestWorld>(
            Testing::TestWorldOptions{.contentRoot = Content().string(), .dataFolder = (m_base / "data").string()});
        Brisolen::Scene::Install(World());
        m_before = Outside();
    }
    ~Home() {
        PersistentData::FailWritesWith(0);
        m_world.reset();
        std::error_code ec;
        fs::remove_all(m_base, ec);
    }
    fs::path Base() const { return m_base; }
    fs::path Content() const { return m_base / "content"; }
    fs::path Data() const { return m_base / "data"; }
    Platform::World& World() { return m_world->World(); }
    LogCapture& Log() { return m_world->Log(); }

    // Loads a scene file's text as the running scene, through the scene reader.
    void PlayScene(const std::string& text) {
        Write(Content() / "scenes/hostile.scene.json", text);
        World().LoadSceneNow("hostile");
        m_world->Step();
    }
    // Draws one frame headless, as the game would.
    void Draw() {
        auto renderer = SdlRenderer::CreateHeadless(320, 240);
        ASSERT_TRUE(renderer);
        World().SetRenderer(renderer.get());
        m_world->Step();
        textureBytes = renderer->Sprites().TextureBytes();
        World().SetRenderer(nullptr);
    }
    std::size_t textureBytes = 0;

    // The files beside the data folder (the folder of secrets, the temporary folder's own
    // files) with their content: nothing may be written there.
    std::map<std::string, std::string> Outside() const {
        std::map<std::string, std::string> files;
        for (const auto& e : fs::recursive_directory_iterator(m_base)) {
            const bool beside = e.path().parent_path() == m_base || e.path().string().rfind((m_base / "outside").string(), 0) == 0;
            if (!beside || e.is_symlink() || !e.is_regular_file()) continue;
            std::ifstream in(e.path(), std::ios::binary);
            std::ostringstream text;
            text << in.rdbuf();
            files[e.path().string()] = text.str();
        }
        return files;
    }
    const std::map<std::string, std::string>& Before() const { return m_before; }

private:
    fs::path m_base = Testing::MakeTempFolder("hostile");
    std::unique_ptr<Testing::TestWorld> m_world;
    std::map<std::string, std::string> m_before;
};

std::string SceneWith(const std::string& object) {
    return "{\"name\": \"hostile\", \"objects\": [{\"name\": \"Canvas\", \"components\": [{\"type\": \"Canvas\"}], \"children\": [" +
           object + "]}]}";
}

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
    return {outsideFromContent, absolute, in + "leak", realFile + std::string(1, '\0') + "x", in + "\xff\xfe\xc3",
            in + std::string(4096, 'a')};
}

void AddNameRows(std::vector<Row>& rows, const std::string& kind, const HostileNames& n,
                 const std::function<void(Home&, const std::string&)>& load, const std::string& missingLine) {
    const std::string link = "leads out of the content folders through a link; refused";
    rows.push_back({kind + " name with ..", [=](Home& h) { load(h, n.dotdot); }, missingLine});
    rows.push_back({kind + " name that is absolute", [=](Home& h) { load(h, h.Base().string() + n.absolute); }, missingLine});
    rows.push_back({kind + " name through a link out of the content folder", [=](Home& h) { load(h, n.link); }, link});
    rows.push_back({kind + " name with a NUL byte", [=](Home& h) { load(h, n.nul); }, missingLine});
    rows.push_back({kind + " name of invalid UTF-8", [=](Home& h) { load(h, n.utf8); }, kind == "scene" || kind == "text table" ? missingLine : "not valid JSON"});
    rows.push_back({kind + " name of 4,096 characters", [=](Home& h) { load(h, n.longName); }, missingLine});
}

// The same save written once well, then through a disk that fails with err.
void SaveOnAFailingDisk(Home& h, int err) {
    Brisolen::Serialization::DurableFile file((h.Data() / "zrldata.txt").string());
    ASSERT_TRUE(file.Write("{\"m_rooms\": \"played\"}"));
    PersistentData::FailWritesWith(err);
    EXPECT_FALSE(file.Write("{\"m_rooms\": \"newer\"}"));
    PersistentData::FailWritesWith(0);
}

std::vector<Row> Rows() {
    std::vector<Row> rows;
    AddNameRows(rows, "scene", NamesFor("", "../../outside/secret", "/outside/secret", "room.scene.json"),
                [](Home& h, const std::string& name) { EXPECT_FALSE(h.World().LoadSceneNow(name)); }, "scene not found: ");
    AddNameRows(rows, "prefab", NamesFor("prefabs", "../outside/secret", "/outside/secret", "prefabs/leak.prefab.json"),
                [](Home& h, const std::string& name) { h.PlayScene(SceneWith("{\"prefab\": " + Quoted(name) + "}")); },
                "no prefab \"");
    AddNameRows(rows, "sprite", NamesFor("sprites", "../outside/secret", "/outside/secret", "sprites/cup.svg"),
                [](Home& h, const std::string& name) {
                    h.PlayScene(SceneWith("{\"name\": \"Cup\", \"components\": [{\"type\": \"Image\", \"sprite\": " + Quoted(name) + "}]}"));
                },
                "no sprite \"");
    AddNameRows(rows, "sound", NamesFor("sounds", "../outside/secret", "/outside/secret", "sounds/leak.wav"),
                [](Home& h, const std::string& name) {
                    h.PlayScene(SceneWith("{\"name\": \"Bell\", \"components\": [{\"type\": \"AudioPlayer\", \"clip\": " + Quoted(name) + "}]}"));
                },
                "no audio clip \"");
    AddNameRows(rows, "text table", NamesFor("", "../outside", "/outside", "leak"),
                [](Home& h, const std::string& folder) {
                    Brisolen::Locale::LocalizationManager locale;
                    locale.m_path = folder;
                    locale.m_languages = {Brisolen::Locale::LocaleLangData{}};
                    locale.InitSystem();
                    EXPECT_EQ(locale.Table("en"), nullptr);
                },
                "LocalizationManager: no language table ");
    // A script names files only in its screenshot steps: each must be a plain file name.
    for (const std::string& name : {std::string("../../outside/shot.png"), std::string("/tmp/shot.png"), std::string("a\\b.png"),
                                    std::string(4096, 'a') + ".png"})
        rows.push_back({"script screenshot named " + name.substr(0, 24),
                        [name](Home& h) {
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
                    },
                    "empty.scene.json"});
    rows.push_back({"a scene file of more than 16 MiB",
                    [](Home& h) {
                        Write(h.Content() / "scenes/vast.scene.json", "{}");
                        fs::resize_file(h.Content() / "scenes/vast.scene.json", kMaxContentText + 1);  // sparse
                        EXPECT_FALSE(h.World().LoadSceneNow("vast"));
                    },
                    "vast.scene.json is larger than 16777216 bytes; not read"});
    rows.push_back({"a folder where a sprite is expected",
                    [](Home& h) {
                        fs::create_directories(h.Content() / "sprites/folder.svg");
                        h.PlayScene(SceneWith("{\"name\": \"Cup\", \"components\": [{\"type\": \"Image\", \"sprite\": \"sprites/folder\"}]}"));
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
                        Write(h.Content() / "sounds/liar.wav", Wav(0xFFFFFFF0u, 250));
                        AudioClip* clip = h.World().GetResources().LoadAudioClip("sounds/liar");
                        ASSERT_NE(clip, nullptr);
                        EXPECT_FLOAT_EQ(clip->duration, 0.25f) << "it plays for what is there";
                    },
                    "liar.wav: its sound data claims 4294967280 bytes, more than the file holds"});
    rows.push_back({"a PNG of 20,000 x 20,000 pixels",
                    [](Home& h) {
                        Write(h.Content() / "sprites/huge.png", PngClaiming(20000, 20000));
                        h.PlayScene(SceneWith("{\"name\": \"Cup\", \"components\": [{\"type\": \"Image\", \"sprite\": \"sprites/huge\"}]}"));
                        h.Draw();
                        EXPECT_EQ(h.textureBytes, 0u) << "refused before it is decoded";
                    },
                    "(20000 x 20000 pixels, more than 4096 a side)"});
    rows.push_back({"an SVG claiming a huge size",
                    [](Home& h) {
                        Write(h.Content() / "sprites/vast.svg",
                              "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"1000000000\" height=\"500000000\"><rect width=\"8\" height=\"8\"/></svg>");
                        Sprite* vast = h.World().GetResources().LoadSprite("sprites/vast");
                        ASSERT_NE(vast, nullptr);
                        EXPECT_EQ(vast->size, (Vector2{8192.f, 4096.f})) << "shrunk to fit, its shape kept";
                        h.PlayScene(SceneWith("{\"name\": \"Cup\", \"components\": [{\"type\": \"Image\", \"sprite\": \"sprites/vast\"}]}"));
                        h.World().Scenes().ActiveScene().Objects().front()->Child(0)->GetComponent<Image>()->SetNativeSize();
                        h.Draw();
                        EXPECT_LE(h.textureBytes, 4u * 4096u * 4096u) << "drawn within the rasterising limit";
                    },
                    "vast.svg: its size 1000000000 x 500000000 is more than 8192 a side"});

    // The data folder: nothing is written outside it, and a disk that refuses writes or is full
    // keeps the last save whole.
    for (const std::string& name : {std::string("../outside/save.txt"), std::string("save.txt") + std::string(1, '\0') + "x"})
        rows.push_back({"a save named " + name.substr(0, name.find('\0')),
                        [name](Home& h) { EXPECT_FALSE(h.World().Data().Write(name, "x")); },
                        "refused to write outside the data folder: "});
    // An absolute name beside the data folder, inside this test's own folder, where a write
    // would show among the files compared before and after.
    rows.push_back({"a save named by an absolute path",
                    [](Home& h) { EXPECT_FALSE(h.World().Data().Write((h.Base() / "save.txt").string(), "x")); },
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
                    },
                    "zrldata.txt.bak"});
    return rows;
}

}  // namespace

TEST(HostilePaths, EachIsOneClearLineAndNothingOutsideIsReadOrWritten) {
    for (const Row& row : Rows()) {
        SCOPED_TRACE(row.what);
        Home home;
        row.run(home);
        std::string logged;
        for (const std::string& line : home.Log().Errors()) logged += "\n  " + line.substr(0, 300);
        EXPECT_EQ(home.Log().Count(row.logLine), 1u) << "expected once: " << row.logLine << "; logged:" << logged;
        for (const std::string& line : home.Log().Errors()) EXPECT_EQ(line.find(kSecret), std::string::npos) << line;
        for (const auto& root : home.World().Scenes().ActiveScene().Objects())
            EXPECT_EQ(root->Name().find(kSecret), std::string::npos) << "a scene from outside was loaded";
        EXPECT_EQ(home.Outside(), home.Before()) << "something was written outside the data folder";
        if (fs::exists(home.Data() / "zrldata.txt")) {
            std::ifstream in(home.Data() / "zrldata.txt");
            std::ostringstream text;
            text << in.rdbuf();
            EXPECT_TRUE(text.str().empty() || text.str() == "{\"m_rooms\": \"played\"}") << "the save was lost: " << text.str();
        }
    }
}
