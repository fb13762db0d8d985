#pragma once
// A two-level picture table on one image: a key picks a collection (the shirts), a value picks
// a picture in it (the red one). Events set the key or the value from their own event id, or
// step the key through a designer-made list. Key, value and the list that moved the key last
// are saved in the owner's record ("array_key", "array_value", "select_key" + component id).
#include <map>
#include <string>
#include <vector>

#include "generic/SpriteData.h"
#include "platform/Math.h"
#include "zarlo/checks/IDataCheck.h"
#include "zarlo/objects/Events.h"
#include "zarlo/objects/ZrlComponentBase.h"

namespace Platform {
class Image;
class Sprite;
}  // namespace Platform

namespace Brisolen::Zarlo {

struct ArrayableEv : BaseReceiverEv {};

// One collection of the table: its key and its pictures, each under a value id.
struct ArrayImageData {
    std::string m_id;
    std::vector<SpriteData> m_valueData;

    template <class V>
    void Fields(V& v) {
        v("m_id", m_id, "key of this collection of pictures");
        v("m_valueData", m_valueData, "the collection's pictures, each under a value id");
    }
};

struct SelectableEv : BaseReceiverEv {
    int m_delta = 0;

    template <class V>
    void Fields(V& v) {
        BaseReceiverEv::Fields(v);
        v("m_delta", m_delta, "how far one matching event moves the position in m_ids (negative: back)");
    }
};

// A list of keys stepped through by events; the position stops at both ends.
struct SelectArrayEv {
    std::vector<SelectableEv> m_selectEvs;
    std::vector<std::string> m_ids;

    // Moves the position by the first matching rule's delta; false when none matched (or
    // there are no keys to step through).
    bool Matches(const BaseSenderEv& ev, EventScope scope, bool ignoreScope);
    // Puts the position on the last entry equal to key; unchanged when there is none.
    void SetSelected(const std::string& key);
    // The key at the position; empty when the list has no keys.
    std::string GetSelected() const;
    int Index() const { return m_idx; }

    template <class V>
    void Fields(V& v) {
        v("m_selectEvs", m_selectEvs, "rules that step the list; the first match acts");
        v("m_ids", m_ids, "the keys to step through, in order; stepping stops at both ends");
    }

private:
    int m_idx = 0;
};

class ZrlArrayable final : public ZrlComponentActive, public IDataCheck {
    BRISOLEN_COMPONENT(ZrlArrayable)
public:
    std::vector<ArrayableEv> m_keyEvs;
    std::vector<ArrayableEv> m_valueEvs;
    std::vector<SelectArrayEv> m_selectKeyEvs;
    Platform::Image* m_target = nullptr;
    std::vector<ArrayImageData> m_keyData;
    float m_maxSize = 0.f;
    std::string m_defaultKeyId;
    std::string m_defaultValueId;
    float m_onAppearAlpha = 1.f;

    void InitComponent(Core::ISceneStarter* sceneStarter, IGameController* gameController) override;
    // True when a key, value or stepping rule acted (in that order of precedence).
    bool OnReceiveEvent(const BaseSenderEv& ev, EventScope scope) override;
    // Opacity and scale back to what they were at start; key and value stay.
    void Reinit() override;
    // The saved key and value are shown; a stepping list goes on from the saved key.
    void OnLoaded() override;
    // Shows the picture of the current key and value, if the table has one. Unless isInit, the
    // picture is sized to m_maxSize and the image given m_onAppearAlpha.
    void Render(bool isInit);

    const std::string& Key() const { return m_key; }
    const std::string& Value() const { return m_value; }

    void CheckData(std::vector<DataProblem>& out) const override;
    void VisitFields(Platform::FieldVisitor& v) override {
        ZrlComponentActive::VisitFields(v);
        v("m_keyEvs", m_keyEvs, "events whose event id becomes the key");
        v("m_valueEvs", m_valueEvs, "events whose event id becomes the value");
        v("m_selectKeyEvs", m_selectKeyEvs, "lists of keys stepped through by events");
        v("m_target", m_target, "the image that shows the picture");
        v("m_keyData", m_keyData, "the table: for each key, its pictures by value id");
        v("m_maxSize", m_maxSize, "above 0: the picture's larger side is at most this many canvas units");
        v("m_defaultKeyId", m_defaultKeyId, "key at start");
        v("m_defaultValueId", m_defaultValueId, "value at start");
        v("m_onAppearAlpha", m_onAppearAlpha, "opacity (0..1) of the image after every change");
    }

private:
    void SaveKey();

    std::map<std::string, std::map<std::string, Platform::Sprite*>> m_collections;
    Platform::Vector2 m_originScale{1.f, 1.f};
    float m_originAlpha = 1.f;
    std::string m_key;
    std::string m_value;
};

}  // namespace Brisolen::Zarlo
