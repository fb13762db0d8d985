#pragma once
// The persisters system: owns the one serializer and drives every persister found on its
// scene object and below it. At InitSystem every save file is read (created when missing), so
// other systems can look persisters up with GetPersister<T>() in their StartSystem.
#include <memory>
#include <vector>

#include "core/ISystem.h"
#include "platform/Component.h"
#include "zarlo/persistence/IDataSerializer.h"
#include "zarlo/persistence/IPersister.h"

namespace Brisolen::Zarlo {
class ZrlGameController;
}

namespace Brisolen::Serialization {

class GamePersisters : public Platform::Component, public Core::ISystem {
    BRISOLEN_COMPONENT(GamePersisters)
public:
    GamePersisters();

    // The first persister (in depth-first scene order) that is a T, or none.
    template <class T>
    T* GetPersister() const {
        for (IPersister<>* p : m_persisters)
            if (auto* t = dynamic_cast<T*>(p)) return t;
        return nullptr;
    }
    // Every persister writes its file, in order.
    void SaveAll();
    // Starts the play over: every persister forgets its play (Reset), then every file is
    // written and this waits until it is in place. Saves handed over earlier land first, so
    // none of them brings the old play back afterwards; nor does a file's backup, which is
    // replaced too. False (the write's reason logged) when a file could not be written: the
    // old play may then still be on disk. Outside rooms only.
    bool ResetPersisters();
    // The room being played, which is saved with its objects' records when the game goes to
    // the background or ends; none outside rooms (then the persisters' files alone are saved).
    void SetRoom(Zarlo::ZrlGameController* room) { m_room = room; }
    void ClearRoom(Zarlo::ZrlGameController* room) {
        if (m_room == room) m_room = nullptr;
    }
    // Background and quit save as leaving the room does, and wait until the files are in place.
    void OnApplicationEvent(Platform::AppEvent event) override;

    const std::vector<IPersister<>*>& Persisters() const { return m_persisters; }
    IDataSerializer& Serializer() const { return *m_serializer; }

    // Collects the persisters (depth first, hidden ones included), initialises each, then
    // starts each.
    void InitSystem() override;
    void StartSystem(Core::BrisEngine*) override {}
    void UpdateSystem(float) override {}
    void OnChangeScene(int) override {}

private:
    std::vector<IPersister<>*> m_persisters;
    std::unique_ptr<IDataSerializer> m_serializer;
    Zarlo::ZrlGameController* m_room = nullptr;
};

}  // namespace Brisolen::Serialization
