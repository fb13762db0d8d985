#!/usr/bin/env python3
"""Writes the browser build's version and file list into its service worker.

Usage: web_version.py BUILD_DIR

The version is a hash of every file the page loads, so that any change to the game, its data
or its page makes a new offline copy. The service worker's source (sw.js, copied into BUILD_DIR
beside the game) holds "@VERSION@" and "@FILES@", which are replaced here.
"""
import hashlib
import json
import pathlib
import sys

# What a visit loads, in the order the page asks for it.
FILES = ["index.html", "nestwick-page.js", "nestwick-data.js", "nestwick.js", "nestwick.wasm",
         "nestwick.data", "manifest.webmanifest", "icon.svg", "icon-192.png", "icon-512.png"]


def main() -> int:
    out = pathlib.Path(sys.argv[1])
    digest = hashlib.sha256()
    for name in FILES:
        path = out / name
        if not path.is_file():
            print(f"web_version: {path} is missing", file=sys.stderr)
            return 1
        digest.update(name.encode() + b"\0" + hashlib.sha256(path.read_bytes()).digest())
    template = out / "sw.js"
    text = template.read_text()
    if "@VERSION@" not in text or "@FILES@" not in text:
        print(f"web_version: {template} is not the service worker's source", file=sys.stderr)
        return 1
    text = text.replace("@VERSION@", digest.hexdigest()[:16]).replace("@FILES@", json.dumps(["./"] + FILES))
    template.write_text(text)
    return 0


if __name__ == "__main__":
    sys.exit(main())
