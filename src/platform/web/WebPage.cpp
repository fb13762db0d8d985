// The page's lifecycle, called from the page's own script (index.html): a page that is hidden
// (another tab, the tablet's home screen) is the game in the background, and a page that is
// left (closed, reloaded, navigated away) is the game quitting. Both save as the desktop does
// on going to the background, and push the save to the browser's storage at once: the page
// may get no further frame.
#include <emscripten.h>

#include "platform/Component.h"
#include "platform/World.h"
#include "platform/web/WebStorage.h"

namespace {

void SaveAndSync() {
    Platform::World* world = Platform::World::Current();
    if (!world) return;
    world->NotifyApplication(Platform::AppEvent::Background);
    world->SetInBackground(true);
    Platform::Web::Storage::SyncIfChanged();
}

}  // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE void brisolen_page_hidden() {
    Platform::World* world = Platform::World::Current();
    if (world && !world->InBackground()) SaveAndSync();
}

EMSCRIPTEN_KEEPALIVE void brisolen_page_leaving() {
    // Saved again even when hidden first: a frame may have run since.
    SaveAndSync();
}

EMSCRIPTEN_KEEPALIVE void brisolen_page_shown() {
    Platform::World* world = Platform::World::Current();
    if (!world || !world->InBackground()) return;
    world->SetInBackground(false);
    world->NotifyApplication(Platform::AppEvent::Foreground);
}
}
