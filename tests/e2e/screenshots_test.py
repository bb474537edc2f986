"""tools/screenshots run against the built game: it must make both images,
each at most 1000 × 700 pixels as software centres want them; the images kept
in data/screenshots/ must fit too, and the README must show each of them.

usage: screenshots_test.py SOURCE_DIR PATH-OF-THE-BUILT-GAME OUTPUT_DIR
"""

import os
import subprocess
import sys

import requirements

NAMES = ["play.png", "results.png"]
LARGEST = (1000, 700)


def problems(source, game, output):
    from PIL import Image

    script = os.path.join(source, "tools", "screenshots")
    taken = subprocess.run([script, game, output], timeout=500)
    if taken.returncode != 0:
        yield f"tools/screenshots ended with status {taken.returncode}"
        return
    kept = os.path.join(source, "data", "screenshots")
    with open(os.path.join(source, "README.md"), encoding="utf-8") as file:
        readme = file.read()
    for name in NAMES:
        for directory in (output, kept):
            path = os.path.join(directory, name)
            if not os.path.exists(path):
                yield f"no {path}"
                continue
            with Image.open(path) as image:
                if image.format != "PNG":
                    yield f"{path} is {image.format}, not PNG"
                if image.width > LARGEST[0] or image.height > LARGEST[1]:
                    yield f"{path} is {image.width} × {image.height}, larger than 1000 × 700"
        if f"(data/screenshots/{name})" not in readme:
            yield f"the README does not show data/screenshots/{name}"


def main(arguments):
    if len(arguments) != 3:
        sys.exit(__doc__)
    requirements.skip_unless_present(("openbox",))  # tools/screenshots' window manager
    found = list(problems(*map(os.path.abspath, arguments)))
    for problem in found:
        print(f"FAIL: {problem}")
    if found:
        sys.exit(1)
    print("both screenshots are taken, fit 1000 × 700 and are shown in the README")


if __name__ == "__main__":
    main(sys.argv[1:])
