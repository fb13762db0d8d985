/*
 * Holds the promoted apps in two lists, the stored one that is shown and a downloaded one on
 * trial, and times the download attempts. Init loads the stored list; SetDownloadedData fills the
 * other, and OnLoadSuccess moves it into the file and back.
 */
#include "monetization/CrossPromoPersister.h"

#include <algorithm>

#include "monetization/CrossPromoUtils.h"
#include "platform/World.h"
#include "scene/ComponentRegistry.h"
#include "zarlo/persistence/IDataSerializer.h"
#include "zarlo/persistence/JsonDataSerializer.h"

BRISOLEN_REGISTER_COMPONENT(CrossPromo::CrossPromoPersister)

namespace CrossPromo {

using Brisolen::Serialization::JsonDataSerializer;
using Brisolen::Serialization::RecordRef;

std::string CrossPromoPersister::GetPath() { return Platform::World::Current()->Data().PathOf(filename); }

void CrossPromoPersister::Init(Brisolen::Serialization::IDataSerializer& serializer) {
    // Kept for OnLoadSuccess, so the serializer has to outlive this use.
    m_dataSerializer = &serializer;
    m_storedData = serializer.LoadOrCreate<CrossPromoPersisterData>(
        GetPath(), "cross promo : cross promo doesnt exist, create new");
    m_downloadedData = {};
}

bool CrossPromoPersister::SetDownloadedData(const std::string& jsonString, std::string* error) {
    const std::string reason = JsonDataSerializer::FromText(jsonString, RecordRef(m_downloadedData));
    if (reason.empty()) return true;
    // Drops whatever was read before the error.
    m_downloadedData = {};
    if (error) *error = reason;
    return false;
}

void CrossPromoPersister::OnLoadSuccess() {
    if (!m_dataSerializer) return;
    m_dataSerializer->Save(m_downloadedData, GetPath());
    // If the reading back fails, the earlier list stays in memory.
    if (auto stored = m_dataSerializer->Load<CrossPromoPersisterData>(GetPath())) m_storedData = std::move(*stored);
}

bool CrossPromoPersister::IsInStoredData(const std::vector<IconData>& storedIcon, const IconData& downloadedIcon,
                                         int iconIndex) {
    // With [A, B] stored, B at index 0 is not a match, but B at index 2 is.
    if (iconIndex >= 0 && static_cast<std::size_t>(iconIndex) < storedIcon.size())
        return storedIcon[static_cast<std::size_t>(iconIndex)] == downloadedIcon;
    return std::find(storedIcon.begin(), storedIcon.end(), downloadedIcon) != storedIcon.end();
}

bool CrossPromoPersister::IsIntervalValid(int interval) {
    const long long now = CrossPromoUtils::GetCurrentSecond();
    // With an interval of 300 and an attempt at 1000, 1299 is refused and 1300 passes. A refusal
    // leaves the time alone; a time of 0 lets the next attempt through.
    if (now - m_lastTimeLoad < interval) return false;
    m_lastTimeLoad = now;
    return true;
}

}  // namespace CrossPromo
