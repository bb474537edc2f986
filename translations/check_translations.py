#!/usr/bin/env python3
"""Fails when the sources hold a text that a translation lacks.

usage: check_translations.py LUPDATE INCLUDE_DIR TS_FILE... -- SOURCE...

Runs lupdate over the sources into a copy of each .ts file, as
`update_translations` would, and lists every message of the copy that has no
finished translation, and every message the sources no longer hold.
"""
import os
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ElementTree


def problems(ts_path):
    found = []
    for context in ElementTree.parse(ts_path).getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            source = message.findtext("source")
            translation = message.find("translation")
            kind = translation.get("type") if translation is not None else "unfinished"
            forms = translation.findall("numerusform") if translation is not None else []
            texts = [form.text for form in forms] if forms else [translation.text]
            if kind in ("vanished", "obsolete"):
                found.append(f"{name}: no longer in the sources: {source!r}")
            elif kind == "unfinished" or not all(texts):
                found.append(f"{name}: no translation: {source!r}")
    return found


def main(arguments):
    split = arguments.index("--")
    lupdate, include_dir, *ts_files = arguments[:split]
    sources = arguments[split + 1:]
    failures = []
    with tempfile.TemporaryDirectory() as scratch:
        for ts_file in ts_files:
            copy = os.path.join(scratch, os.path.basename(ts_file))
            shutil.copyfile(ts_file, copy)
            subprocess.run([lupdate, "-silent", "-locations", "none", "-I", include_dir,
                            *sources, "-ts", copy], check=True)
            failures += [f"{os.path.basename(ts_file)}: {p}" for p in problems(copy)]
    for failure in failures:
        print(failure)
    if failures:
        print(f"{len(failures)} message(s) to translate: run "
              "`cmake --build build --target update_translations` and fill them in")
        return 1
    print("every text has its translation")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
