#pragma once
// Writes records to files and reads them back. Paths are full paths (a persister's GetPath()).
// Save and Load take any record with a field list; the concrete serializer sees the record
// through RecordRef.
#include <optional>
#include <string>
#include <string_view>

#include "platform/Fields.h"
#include "platform/Log.h"

namespace Brisolen::Serialization {

// A record of any type, seen through its field list.
class RecordRef {
public:
    template <Platform::FieldRecord T>
    explicit RecordRef(T& record)
        : m_record(&record),
          m_fields([](void* r, Platform::FieldVisitor& v) { static_cast<T*>(r)->Fields(v); }),
          m_reset([](void* r) { *static_cast<T*>(r) = T{}; }) {}

    void Fields(Platform::FieldVisitor& v) const { m_fields(m_record, v); }
    // Back to a new record's defaults.
    void Reset() const { m_reset(m_record); }

private:
    void* m_record;
    void (*m_fields)(void*, Platform::FieldVisitor&);
    void (*m_reset)(void*);
};

class IDataSerializer {
public:
    virtual ~IDataSerializer() = default;

    // Writes data to path in full. The file may be put in place later, on another thread
    // (Flush waits for it); false when the data could not even be handed over.
    template <class T>
    bool Save(const T& data, const std::string& path) {
        return SaveRecord(RecordRef(const_cast<T&>(data)), path);
    }
    // The record read from path; none when there is no file that can be read.
    template <class T>
    std::optional<T> Load(const std::string& path) {
        std::optional<T> out{std::in_place};
        if (!LoadRecord(RecordRef(*out), path)) out.reset();
        return out;
    }
    // The record read from path; when there is none: logs missingMessage (unless empty), starts
    // from a new record's defaults and writes it at once (in place when this returns).
    template <class T>
    T LoadOrCreate(const std::string& path, std::string_view missingMessage) {
        if (std::optional<T> loaded = Load<T>(path)) return std::move(*loaded);
        if (!missingMessage.empty()) Platform::Log::Info(missingMessage);
        T fresh{};
        Save(fresh, path);
        Flush();
        return fresh;
    }
    // Waits until every save made so far is in place; false (and logged) when one of them
    // could not be written since the last Flush.
    virtual bool Flush() = 0;
    virtual bool Exists(const std::string& path) = 0;
    virtual void Delete(const std::string& path) = 0;

protected:
    virtual bool SaveRecord(const RecordRef& record, const std::string& path) = 0;
    virtual bool LoadRecord(const RecordRef& record, const std::string& path) = 0;
};

}  // namespace Brisolen::Serialization
