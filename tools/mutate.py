#!/usr/bin/env python3
"""Mutates one file in place, for tools/mutate-long.sh: a JSON file has COUNT of its values
replaced by extreme or odd ones (huge and tiny numbers, empty, vast, climbing or NUL-holding
strings, flipped booleans, dropped keys, doubled or dropped list elements); any other file, or
one round in ten, has bytes flipped, dropped or doubled.

  mutate.py FILE SEED [COUNT]
"""
import json
import random
import sys

path, seed = sys.argv[1], int(sys.argv[2])
count = int(sys.argv[3]) if len(sys.argv) > 3 else 3
rng = random.Random(seed)

NUMBERS = [1e9, -1e9, 1e30, -1e30, 3.4e38, -3.4e38, 1e39, 0, -1, 2147483648, -2147483649, 1e-30, 65536, 0.5, 1e300]
STRINGS = ["", "x" * 5000, "a\u0000b", "../../outside", "/etc/passwd", "ev_", "tw_", "\u202e\u0645", "%s%n", "\ud7ff" * 10]

def nodes(value, out, parent=None, key=None):
    out.append((parent, key, value))
    if isinstance(value, dict):
        for k, v in value.items():
            nodes(v, out, value, k)
    elif isinstance(value, list):
        for i, v in enumerate(value):
            nodes(v, out, value, i)

def mutate_json(doc):
    for _ in range(count):
        found = []
        nodes(doc, found)
        parent, key, value = rng.choice(found)
        if parent is None:
            continue
        roll = rng.random()
        if isinstance(value, bool):
            new = not value
        elif isinstance(value, (int, float)):
            new = rng.choice(NUMBERS)
        elif isinstance(value, str):
            new = rng.choice(STRINGS + [value * 50])
        elif isinstance(value, list) and value and roll < 0.5:
            value.extend(value[: rng.randrange(1, len(value) + 1)] * rng.choice([1, 10]))
            continue
        elif isinstance(value, dict) and value and roll < 0.5:
            del value[rng.choice(list(value))]
            continue
        else:
            new = rng.choice([None, 7, "x", [], {}, NUMBERS[0]])
        if isinstance(parent, dict) and rng.random() < 0.1:
            del parent[key]
        else:
            parent[key] = new
    return doc

def mutate_bytes(data):
    data = bytearray(data)
    for _ in range(count):
        if not data:
            data += b"{"
        at = rng.randrange(len(data))
        roll = rng.random()
        if roll < 0.4:
            data[at] ^= 1 << rng.randrange(8)
        elif roll < 0.7:
            del data[at : at + rng.randrange(1, 16)]
        else:
            data[at:at] = data[at : at + rng.randrange(1, 64)]
    return bytes(data)

raw = open(path, "rb").read()
try:
    doc = json.loads(raw)
except ValueError:
    doc = None
if doc is not None and rng.random() < 0.9:
    out = json.dumps(mutate_json(doc), ensure_ascii=rng.random() < 0.5).encode("utf-8", "surrogatepass")
else:
    out = mutate_bytes(raw)
open(path, "wb").write(out)
