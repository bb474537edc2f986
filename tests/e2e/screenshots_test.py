"""tools/screenshots run against the built game: it must make every image,
each 620 to 1000 pixels wide and at most 700 high as software centres want
them; the images kept in data/screenshots/ must fit too, the README must show
each of them and the metainfo list each with a caption.

usage: screenshots_test.py SOURCE_DIR PATH-OF-THE-BUILT-GAME OUTPUT_DIR
"""

import os
import subprocess
import sys
from xml.etree import ElementTree

import requirements

NAMES = ["hint.png", "marks-and-conflicts.png", "results.png"]
WIDTHS = range(620, 1001)
HIGHEST = 700
METAINFO = os.path.join("data", "org.sorarito.Sorarito.metainfo.xml.in")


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
                if image.width not in WIDTHS or image.height > HIGHEST:
                    yield (f"{path} is {image.width} × {image.height}, not 620 to 1000 wide "
                           "and at most 700 high")
        if f"(data/screenshots/{name})" not in readme:
            yield f"the README does not show data/screenshots/{name}"
    screenshots = ElementTree.parse(os.path.join(source, METAINFO)).getroot().find("screenshots")
    listed = {} if screenshots is None else {
        os.path.basename(shot.findtext("image", "")): shot.findtext("caption", "")
        for shot in screenshots.findall("screenshot")}
    for name in NAMES:
        if not listed.get(name):
            yield f"the metainfo lists no {name} with a caption"


def main(arguments):
    if len(arguments) != 3:
        sys.exit(__doc__)
    requirements.skip_unless_present()
    found = list(problems(*map(os.path.abspath, arguments)))
    for problem in found:
        print(f"FAIL: {problem}")
    if found:
        sys.exit(1)
    print("every screenshot is taken, fits a software centre, and is shown in the README and "
          "listed in the metainfo")


if __name__ == "__main__":
    main(sys.argv[1:])
