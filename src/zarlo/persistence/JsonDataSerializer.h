#pragma once
// The serializer of every save file: records as compact JSON, members in field order, written
// and read through DurableFile (atomic writes, a kept backup, damaged files moved aside).
// Save encodes on the caller's thread and hands the text to a SaveWriter, which puts it in
// place on its own thread, in order; Load, Exists and Delete first wait for the texts handed
// over, so they see every save made before them.
// A text that is not valid JSON, whose root is not an object, that is nested deeper than
// MaxDepth or whose members have the wrong types does not read as the record.
#include <string>

#include "zarlo/persistence/IDataSerializer.h"
#include "zarlo/persistence/SaveWriter.h"

namespace Brisolen::Serialization {

class JsonDataSerializer : public IDataSerializer {
public:
    // Arrays and objects nested deeper than this make a text unreadable.
    static constexpr int MaxDepth = 64;

    bool Exists(const std::string& path) override;
    // Removes the file and its backup.
    void Delete(const std::string& path) override;
    bool Flush() override;

    // Compact JSON of the record, members in field order.
    static std::string ToText(const RecordRef& record);
    // Fills the record (reset to its defaults first) from a text; returns "" when it reads,
    // else the reason it does not. Members missing from the text keep their defaults; members
    // the record does not know are ignored.
    static std::string FromText(const std::string& text, const RecordRef& record);

protected:
    bool SaveRecord(const RecordRef& record, const std::string& path) override;
    bool LoadRecord(const RecordRef& record, const std::string& path) override;

private:
    std::size_t m_lastSize = 0;  // bytes of the last text saved
    SaveWriter m_writer;
};

}  // namespace Brisolen::Serialization
