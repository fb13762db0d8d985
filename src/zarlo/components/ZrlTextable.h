#pragma once
// Puts a fixed text into a text element when an event arrives (each time, even the same text).
#include <string>
#include <vector>

#include "zarlo/objects/Events.h"
#include "zarlo/objects/ZrlComponentBase.h"

namespace Platform {
class Text;
}

namespace Brisolen::Zarlo {

struct TextEv : BaseReceiverEv {
    std::string m_text;

    template <class V>
    void Fields(V& v) {
        BaseReceiverEv::Fields(v);
        v("m_text", m_text, "the text shown when the rule matches");
    }
};

class ZrlTextable final : public ZrlComponentActive {
    BRISOLEN_COMPONENT(ZrlTextable)
public:
    std::vector<TextEv> m_textEvs;
    Platform::Text* m_text = nullptr;

    bool OnReceiveEvent(const BaseSenderEv& ev, EventScope scope) override;

    void VisitFields(Platform::FieldVisitor& v) override {
        ZrlComponentActive::VisitFields(v);
        v("m_textEvs", m_textEvs, "events that set a text; the first match acts");
        v("m_text", m_text, "the text element that shows the text");
    }

private:
    void SetText(const std::string& txt);
};

}  // namespace Brisolen::Zarlo
