#pragma once
// The browser page's data folder lives in the page's memory and is kept in the browser's
// IndexedDB (Emscripten's IDBFS): the page mounts it and reads it back before the game starts
// (index.html's script). Every change is then pushed to IndexedDB by a sync. A sync writes the
// files that changed since the last one and removes the ones that went, in one IndexedDB
// transaction, all of its requests made at once and committed at once: a sync begun while the
// page is being left (a reload, a closed tab) needs no further turn of the page's event loop,
// which a page being left may not get. Syncs start only between frames, when no save is half
// written; a page closed during one keeps the last whole sync.
//
// A save counts as done once a sync that began after it has completed. The page's
// Module.brisolenStorage tells how far that is: `changed` (changes made), `synced` (changes
// that a completed sync holds), `failed` (syncs that failed), `running` (syncs under way).
namespace Platform::Web::Storage {

// A file of the data folder was written, renamed or deleted.
void MarkChanged();
// Starts a sync when something changed since the last one began (a change made during a sync
// is pushed by the next one, which IndexedDB runs after it). Called after every frame, and when
// the page is hidden or left.
void SyncIfChanged();

}  // namespace Platform::Web::Storage
