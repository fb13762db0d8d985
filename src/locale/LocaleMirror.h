#pragma once
// Lays its object's children out mirrored while the language reads right to left (Arabic): each
// child's x position is negated, so a picture left of its label comes right of it, and a row of
// buttons reads from the right. The scene's LocaleSceneManager switches it at its start and at
// each language change; switching back restores the positions as written.
#include <string>

#include "platform/Component.h"

namespace Brisolen::Locale {

class LocaleMirror final : public Platform::Component {
    BRISOLEN_COMPONENT(LocaleMirror)
public:
    void SetRightToLeft(bool rightToLeft);
    bool IsMirrored() const { return m_mirrored; }

    void VisitFields(Platform::FieldVisitor&) override {}

private:
    bool m_mirrored = false;
};

// Whether the language of that code reads right to left.
bool IsRightToLeft(const std::string& langId);

}  // namespace Brisolen::Locale
