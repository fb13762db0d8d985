"""Validates every JSON example of a Markdown guide with the scene tool.

usage: CheckGuide.py TOOL GUIDE.md OUT_FOLDER CONTENT_DIR...

A block that has "objects" is a whole scene; any other block is an object entry and is read
inside an otherwise empty scene. Exit status 1 when a block is not JSON or the tool reports an
error.
"""
import json
import pathlib
import re
import subprocess
import sys


def main(argv):
    tool, guide, out, contents = argv[1], pathlib.Path(argv[2]), pathlib.Path(argv[3]), argv[4:]
    out.mkdir(parents=True, exist_ok=True)
    for old in out.glob("*.scene.json"):
        old.unlink()
    blocks = re.findall(r"```json\n(.*?)```", guide.read_text(), re.S)
    if not blocks:
        print(f"{guide}: no JSON examples")
        return 1
    files = []
    for i, block in enumerate(blocks):
        name = f"guide_example_{i}"
        try:
            entry = json.loads(block)
        except json.JSONDecodeError as e:
            print(f"{guide}: example {i} is not JSON: {e}")
            return 1
        scene = entry if "objects" in entry else {"name": name, "objects": [entry]}
        name = scene.get("name", name)  # a whole scene's file is named after it
        f = out / f"{name}.scene.json"
        f.write_text(json.dumps(scene))
        files.append(str(f))
    args = [tool, "validate"] + sum((["--content", c] for c in contents), []) + files
    run = subprocess.run(args, capture_output=True, text=True)
    print(run.stdout + run.stderr)
    return 0 if run.returncode == 0 else 1


if __name__ == "__main__":
    sys.exit(main(sys.argv))
