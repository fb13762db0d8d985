#include "zarlo/JsonDataSerializer.h"

#include "zarlo/DurableFile.h"
#include "zarlo/JsonSaveReader.h"
#include "zarlo/JsonSaveWriter.h"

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
    // The memory of the last text saved on this thread, written into again: the next save is
    // mostly of the same size, and needs then no new memory.
    thread_local std::string buffer;
    JsonSaveWriter writer(std::move(buffer));
    const bool written = DurableFile(path).Write(WriteText(record, writer));
    buffer = std::move(writer.Text());
    return written;
}

bool JsonDataSerializer::LoadRecord(const RecordRef& record, const std::string& path) {
    return DurableFile(path).Read([&](const std::string& text) { return FromText(text, record); });
}

bool JsonDataSerializer::Exists(const std::string& path) { return DurableFile(path).Exists(); }

void JsonDataSerializer::Delete(const std::string& path) { DurableFile(path).Delete(); }

}  // namespace Brisolen::Serialization
