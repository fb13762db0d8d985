#include "platform/web/WebStorage.h"

#include <emscripten.h>

// The state lives in Module.brisolenStorage; `known` is what IndexedDB holds (path -> the
// file's time as last synced), set by the page once it has read the folder back.
// clang-format off
EM_JS(void, brisolen_storage_changed, (), {
    var s = Module.brisolenStorage || (Module.brisolenStorage = {changed: 0, started: 0, synced: 0, failed: 0, running: 0});
    s.changed++;
});

EM_JS(void, brisolen_storage_sync, (), {
    var s = Module.brisolenStorage;
    // A sync may start while an earlier one runs (the page being left): IndexedDB runs them in
    // order, and the later one writes whatever the earlier one has not been known to hold.
    if (!s || s.started === s.changed || !s.known) return;
    var mount;
    try { mount = FS.lookupPath(s.folder).node.mount; } catch (e) { return; }
    var db = IDBFS.dbs[mount.mountpoint];
    if (!db) return;
    var upTo = s.changed;
    s.started = upTo;
    IDBFS.getLocalSet(mount, function(err, local) {
        var failed = function(why) {
            s.failed++;
            if (s.started === upTo) s.started = s.synced;  // tried again after the next frame
            console.error("nestwick: the play could not be saved in the browser's storage: " + why);
        };
        if (err) return failed(err);
        var tx;
        try { tx = db.transaction([IDBFS.DB_STORE_NAME], "readwrite"); } catch (e) { return failed(e); }
        var store = tx.objectStore(IDBFS.DB_STORE_NAME);
        Object.keys(local.entries).forEach(function(path) {
            var was = s.known[path];
            if (was && was.timestamp.getTime() === local.entries[path].timestamp.getTime()) return;
            IDBFS.loadLocalEntry(path, function(e, entry) { if (!e) store.put(entry, path); });
        });
        Object.keys(s.known).forEach(function(path) { if (!local.entries[path]) store.delete(path); });
        s.running++;
        tx.oncomplete = function() {
            s.running--;
            s.known = local.entries;
            s.synced = Math.max(s.synced, upTo);
        };
        tx.onabort = function() {
            s.running--;
            failed(tx.error || "aborted");
        };
        if (tx.commit) tx.commit();
    });
});
// clang-format on

namespace Platform::Web::Storage {

void MarkChanged() { brisolen_storage_changed(); }

void SyncIfChanged() { brisolen_storage_sync(); }

}  // namespace Platform::Web::Storage
