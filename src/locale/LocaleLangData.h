#pragma once
// One language a LocalizationManager loads (designer-set).
#include "locale/LocaleCode.h"

namespace Brisolen::Locale {

struct LocaleLangData {
    LocaleCode m_code = LocaleCode::en;

    template <class V>
    void Fields(V& v) {
        v("m_code", m_code, "language code of a table to load");
    }
};

}  // namespace Brisolen::Locale
