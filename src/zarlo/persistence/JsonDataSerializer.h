#pragma once
// The serializer of every save file: records as compact JSON, members in field order, written
// and read through DurableFile (atomic writes, a kept backup, damaged files moved aside).
// Save encodes on the caller's thread and hands the text to a SaveWriter, which puts it in
// place on its own thread, in order; Load, Exists and Delete first wait for the texts handed
// over, so they see every save made before them.
// A text that is not valid JSON, whose root is not an object, that is nested deeper than
// MaxDepth does not read as the record; one whose members have the wrong types or values out of
// range is read without those members, or those elements of a list (a room of the play
// state): each left out is logged in one line, and the file as it was is kept aside.
#include <string>
#include <vector>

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
    // For a text that is valid JSON but has members the record cannot take: fills the record
    // from the members (and the elements of list members) that read, each one that does not
    // noted in setAside as "m_sceneData[2] (\"kitchen\"): why". "" when the rest reads; else
    // the reason (the text is not JSON, or its root not an object), with setAside empty.
    static std::string Salvage(const std::string& text, const RecordRef& record, std::vector<std::string>& setAside);

protected:
    bool SaveRecord(const RecordRef& record, const std::string& path) override;
    bool LoadRecord(const RecordRef& record, const std::string& path) override;

private:
    std::size_t m_lastSize = 0;  // bytes of the last text saved
    SaveWriter m_writer;
};

}  // namespace Brisolen::Serialization
