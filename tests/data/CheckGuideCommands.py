"""Runs the commands a Markdown guide gives, on the folder it tells the designer to make.

usage: CheckGuideCommands.py TOOL GAME GUIDE.md OUT_FOLDER CONTENT_DIR

In OUT_FOLDER, made afresh: my_rooms/ with the guide's walk-through room (the first JSON block
after "<!-- walk-through room -->", as scenes/<its name>.scene.json, with a build list naming
it) and its try script (the first text block after "<!-- try script -->", as try.txt). Then
every line of the guide's sh blocks that runs `brisolen-tool validate` or `nestwick --headless`
is run there, the programs replaced by TOOL and GAME and the shipped folder "content" by
CONTENT_DIR. Exit status 1 when one fails, or when the data folder holds no save of the room.
"""
import json
import pathlib
import re
import shlex
import shutil
import subprocess
import sys


def block_after(text, marker, kind):
    at = text.find(marker)
    if at < 0:
        return None
    m = re.compile(r"```" + kind + r"\n(.*?)```", re.S).search(text, at)
    return m.group(1) if m else None


def main(argv):
    tool, game, content = (str(pathlib.Path(a).resolve()) for a in (argv[1], argv[2], argv[5]))
    guide, out = pathlib.Path(argv[3]), pathlib.Path(argv[4])
    text = guide.read_text()
    room_text = block_after(text, "<!-- walk-through room -->", "json")
    script = block_after(text, "<!-- try script -->", "text")
    if room_text is None or script is None:
        print(f"{guide}: no walk-through room or no try script")
        return 1
    room = json.loads(room_text)
    shutil.rmtree(out, ignore_errors=True)
    rooms = out / "my_rooms"
    (rooms / "scenes").mkdir(parents=True)
    (rooms / "scenes" / f"{room['name']}.scene.json").write_text(room_text)
    (rooms / "build.json").write_text(json.dumps({"scenes": [room["name"]]}))
    (rooms / "try.txt").write_text(script)
    commands = []
    for block in re.findall(r"```sh\n(.*?)```", text, re.S):
        for line in block.splitlines():
            words = shlex.split(line, comments=True)
            if words[:2] == ["brisolen-tool", "validate"] or (words[:1] == ["nestwick"] and "--headless" in words):
                commands.append(words)
    if not commands:
        print(f"{guide}: no commands to run")
        return 1
    for words in commands:
        args = [tool if words[0] == "brisolen-tool" else game] + [content if w == "content" else w for w in words[1:]]
        run = subprocess.run(args, cwd=out, capture_output=True, text=True)
        print("$ " + " ".join(words) + "\n" + run.stdout + run.stderr)
        if run.returncode != 0:
            print(f"exit status {run.returncode}")
            return 1
    # The lamp was switched on (its tap step) and the prompt accepted, both kept.
    save = out / "my_data" / "zrldata.txt"
    if not save.is_file() or '"k":"tap_idx0","v":"1"' not in save.read_text().replace(" ", ""):
        print(f"no save of the lamp switched on in {save}")
        return 1
    accepted = out / "my_data" / "privacypolicy.txt"
    if not accepted.is_file() or "true" in accepted.read_text():
        print(f"the privacy prompt is not kept as accepted in {accepted}")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
