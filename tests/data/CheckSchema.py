"""Checks scene and prefab files against the scene tool's JSON Schema.

usage: CheckSchema.py TOOL FILE_OR_FOLDER... [--expect-error FILE JSON_PATH WORD]...

Every scene (.scene.json) and prefab (.prefab.json) file given, or found below a folder given,
must validate. With each --expect-error, FILE must fail validation, and one of its errors must
sit at JSON_PATH (for example "$.objects[0].components[0]") and name WORD (the misspelt key, an
allowed value).
"""
import json
import pathlib
import subprocess
import sys

import jsonschema


def schema(tool, prefab):
    args = [tool, "schema"] + (["--prefab"] if prefab else [])
    return json.loads(subprocess.run(args, check=True, capture_output=True, text=True).stdout)


def files(paths):
    for p in map(pathlib.Path, paths):
        if p.is_dir():
            yield from sorted(f for f in p.rglob("*.json") if f.name.endswith((".scene.json", ".prefab.json")))
        else:
            yield p


def errors(validators, f):
    v = validators[f.name.endswith(".prefab.json")]
    return list(v.iter_errors(json.loads(f.read_text())))


def where(e):
    return "$" + "".join(f"[{p}]" if isinstance(p, int) else f".{p}" for p in e.absolute_path)


def main(argv):
    tool, rest = argv[1], argv[2:]
    expects = []
    while "--expect-error" in rest:
        i = rest.index("--expect-error")
        expects.append((pathlib.Path(rest[i + 1]), rest[i + 2], rest[i + 3]))
        rest = rest[:i] + rest[i + 4:]
    validators = {p: jsonschema.Draft202012Validator(schema(tool, p)) for p in (False, True)}
    jsonschema.Draft202012Validator.check_schema(validators[False].schema)
    failed = 0
    for f in files(rest):
        for e in errors(validators, f):
            print(f"{f}: {where(e)}: {e.message}")
            failed += 1
    for f, path, key in expects:
        found = errors(validators, f)
        for e in found:
            print(f"{f}: {where(e)}: {e.message}")
        if not any(where(e) == path and key in e.message for e in found):
            print(f"{f}: expected an error at {path} naming {key}")
            failed += 1
    print("schema check:", "failed" if failed else "passed")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
