#pragma once
// A persister owns one save file and its in-memory data. IPersister<> is the untyped contract
// that GamePersisters drives; IPersister<T> names the persister's data record T.
namespace Brisolen::Serialization {

class IDataSerializer;
class GamePersisters;

template <class T = void>
class IPersister;

template <>
class IPersister<void> {
public:
    virtual ~IPersister() = default;
    // Writes the persister's file (what it writes is its own affair).
    virtual void Save(IDataSerializer& serializer) = 0;
    // Forgets, in memory, the child's play that the file holds, for a start over; the parent's
    // settings and the studio's own records (prompts answered, cross promotion) stay. The file
    // catches up at the next save (GamePersisters::ResetPersisters saves at once).
    virtual void Reset(IDataSerializer& serializer) = 0;
    // Reads the file once at start-up (creating it with defaults when missing).
    virtual void Init(IDataSerializer& serializer) = 0;
    // After every persister has been initialised.
    virtual void StartPersister(GamePersisters& persisters) = 0;
};

template <class T>
class IPersister : public IPersister<void> {
public:
    using DataType = T;
};

}  // namespace Brisolen::Serialization
