#pragma once
// The scene controller that fills a scene's localised texts: at its start it registers itself
// as the LocalizationManager's listener, gathers every ILocaleText below m_root (inactive ones
// included) and fills them; it fills them again at each language change. Arabic texts are
// shaped (joined forms, right-to-left display order) before they are shown, and every
// LocaleMirror below m_root lays its children out mirrored. Texts made after the start are not
// localised.
#include <vector>

#include "core/ISceneController.h"
#include "core/OrderedSet.h"
#include "locale/ILocaleListener.h"
#include "locale/ILocaleText.h"
#include "platform/Component.h"

namespace Brisolen::Locale {

class LocalizationManager;
class LocaleMirror;

class LocaleSceneManager final : public Platform::Component, public Core::ISceneController, public ILocaleListener {
    BRISOLEN_COMPONENT(LocaleSceneManager)
public:
    Platform::SceneObject* m_root = nullptr;

    void InitSceneController(Core::ISceneStarter*) override {}
    void StartSceneController(Core::ISceneStarter* sceneStarter) override;
    void UpdateSceneController(float) override {}
    void OnChangeLanguage(const std::string& langId) override;
    // Opens or closes the language panel of the manager.
    void Show(bool flag);
    void OnDestroy() override;

    // Fills every gathered text in the current language.
    void SetLocaleTexts();
    const Core::OrderedSet<ILocaleText*>& LocaleTexts() const { return m_localeTexts; }

    void VisitFields(Platform::FieldVisitor& v) override {
        v("m_root", m_root, "object below which every LocaleText is filled");
    }

private:
    LocalizationManager* m_localeManager = nullptr;
    Core::OrderedSet<ILocaleText*> m_localeTexts;
    std::vector<LocaleMirror*> m_mirrors;  // laid out mirrored in a right-to-left language
};

}  // namespace Brisolen::Locale
