#pragma once
// The stored cross-promotion description, "crosspromo.txt", and the one just downloaded. The
// stored one changes only after a whole download run that found a difference; it is written
// then, never by the collective save.
#include <string>

#include "monetization/CrossPromoData.h"
#include "platform/Component.h"
#include "zarlo/persistence/IPersister.h"

namespace CrossPromo {

class CrossPromoPersister final : public Platform::Component,
                                  public Brisolen::Serialization::IPersister<CrossPromoPersisterData> {
    BRISOLEN_COMPONENT(CrossPromoPersister)
public:
    static constexpr const char* filename = "crosspromo.txt";
    static std::string GetPath();

    void Init(Brisolen::Serialization::IDataSerializer& serializer) override;
    void Save(Brisolen::Serialization::IDataSerializer&) override {}
    // Not the child's play: a start over keeps it.
    void Reset(Brisolen::Serialization::IDataSerializer&) override {}
    void StartPersister(Brisolen::Serialization::GamePersisters&) override {}

    // Reads a downloaded description; false (with the reader's reason in error) when it is
    // not one, the downloaded data then left empty.
    bool SetDownloadedData(const std::string& jsonString, std::string* error = nullptr);
    const CrossPromoPersisterData& DownloadedData() const { return m_downloadedData; }
    const CrossPromoPersisterData& StoredData() const { return m_storedData; }
    // Stores the downloaded description: written to the file, then read back as the stored one.
    void OnLoadSuccess();
    // The next attempt may come at once.
    void OnLoadFailed() { m_lastTimeLoad = 0; }
    // By position within the stored list (same img and url); past its end, anywhere in it.
    static bool IsInStoredData(const std::vector<IconData>& storedIcon, const IconData& downloadedIcon, int iconIndex);
    static bool IsTotalDataSimilar(const std::vector<IconData>& storedIcon,
                                   const std::vector<IconData>& downloadedIcon) {
        return storedIcon.size() == downloadedIcon.size();
    }
    // True (and the time of this attempt kept) when interval seconds have passed since the last.
    bool IsIntervalValid(int interval);
    void CleanDownloadedData() { m_downloadedData = {}; }

private:
    CrossPromoPersisterData m_storedData;
    CrossPromoPersisterData m_downloadedData;
    Brisolen::Serialization::IDataSerializer* m_dataSerializer = nullptr;
    long long m_lastTimeLoad = 0;  // seconds since 1970, in memory only
};

}  // namespace CrossPromo
