#include "zarlo/persistence/JsonDataSerializer.h"

#include "zarlo/persistence/DurableFile.h"
#include "zarlo/persistence/JsonSaveReader.h"
#include "zarlo/persistence/JsonSaveWriter.h"

namespace Brisolen::Serialization {

static_assert(JsonSaveReader::MaxDepth == JsonDataSerializer::MaxDepth);

namespace {

// The record's text, written by writer.
std::string& WriteText(const RecordRef& record, JsonSaveWriter& writer) {
    // Invalid UTF-8 in a string is written as U+FFFD rather than failing the whole save.
    writer.Start();
    record.Fields(writer);
    writer.Finish();
    return writer.Text();
}

}  // namespace

std::string JsonDataSerializer::ToText(const RecordRef& record) {
    JsonSaveWriter writer;
    return std::move(WriteText(record, writer));
}

std::string JsonDataSerializer::FromText(const std::string& text, const RecordRef& record) {
    record.Reset();
    std::string problem = JsonSaveReader().Read(text, record);
    if (!problem.empty()) record.Reset();
    return problem;
}

bool JsonDataSerializer::SaveRecord(const RecordRef& record, const std::string& path) {
    // Encoded here, where the record is consistent; written on the writer's thread. The next
    // save is mostly of the same size: its memory is taken at once.
    JsonSaveWriter writer(std::string(m_lastSize + m_lastSize / 8, '\0'));
    std::string text = std::move(WriteText(record, writer));
    m_lastSize = text.size();
    m_writer.Write(path, std::move(text));
    return true;
}

bool JsonDataSerializer::LoadRecord(const RecordRef& record, const std::string& path) {
    m_writer.Flush();
    return DurableFile(path).Read([&](const std::string& text) { return FromText(text, record); });
}

bool JsonDataSerializer::Exists(const std::string& path) {
    m_writer.Flush();
    return DurableFile(path).Exists();
}

void JsonDataSerializer::Delete(const std::string& path) {
    m_writer.Flush();
    DurableFile(path).Delete();
}

bool JsonDataSerializer::Flush() { return m_writer.Flush(); }

}  // namespace Brisolen::Serialization
