#pragma once
// The home game's own save, "nestwick.txt": the colour chosen for each picture and whether the
// child last went back to the map. Read once at start-up, written when missing and at every
// collective save; changes in between live in memory.
#include <string>
#include <vector>

#include "platform/Component.h"
#include "zarlo/persistence/IPersister.h"

namespace Tanglepod::Nestwick {

struct NestwickPersisterData {
    struct CanvasData {
        std::string name;   // the picture's object name (exact, case-sensitive)
        std::string color;  // the event id that chose its colour
        CanvasData() = default;
        CanvasData(std::string newName, std::string newColor) : name(std::move(newName)), color(std::move(newColor)) {}
        template <class V>
        void Fields(V& v) {
            v("name", name, "the picture's object name (exact, case-sensitive)");
            v("color", color, "the event id that chose its colour");
        }
    };

    std::vector<CanvasData> m_canvas;
    bool m_backToMap = false;

    template <class V>
    void Fields(V& v) {
        v("m_canvas", m_canvas, "the colour chosen for each picture, one entry per picture");
        v("m_backToMap", m_backToMap, "the child left a room for the map; cleared on the map's arrival check");
    }
};

class NestwickPersister final : public Platform::Component,
                                public Brisolen::Serialization::IPersister<NestwickPersisterData> {
    BRISOLEN_COMPONENT(NestwickPersister)
public:
    static constexpr const char* kFileName = "nestwick.txt";
    static std::string GetPath();

    void Init(Brisolen::Serialization::IDataSerializer& serializer) override;
    void Save(Brisolen::Serialization::IDataSerializer& serializer) override;
    // The pictures' colours and the way back to the map are play: both are forgotten.
    void Reset(Brisolen::Serialization::IDataSerializer&) override { ResetData(); }
    void StartPersister(Brisolen::Serialization::GamePersisters&) override {}

    // Writes the file now with the serializer kept from Init (nothing before Init).
    void SaveThis();
    // The first entry named name gets color; a new entry when there is none.
    void SaveCanvas(const std::string& name, const std::string& color);
    void BackToMap(bool isBack) { m_data.m_backToMap = isBack; }
    bool IsBackToMap() const { return m_data.m_backToMap; }
    const std::vector<NestwickPersisterData::CanvasData>& GetCanvas() const { return m_data.m_canvas; }
    // Both back to an empty list and false (not written until the next save).
    void ResetData() { m_data = {}; }
    void FlushSaveObjects() { ResetData(); }

private:
    NestwickPersisterData m_data;
    Brisolen::Serialization::IDataSerializer* m_dataSerializer = nullptr;
};

// The home persister of the running engine, or none (logged by the caller's own check).
NestwickPersister* FindNestwickPersister();

}  // namespace Tanglepod::Nestwick
