#!/usr/bin/env python3
"""Fails when a window test met a text that lupdate does not find in the sources.

usage: check_texts_found.py LUPDATE INCLUDE_DIR RECORDED_DIR -- SOURCE...

The window tests record, one JSON object a line in RECORDED_DIR/*.jsonl, every
text their windows asked Qt to translate. Each of them must be a message that
lupdate extracts from the sources (else no translation could ever reach it).
Qt's own texts (contexts "Q...", such as QLineEdit's context menu) are Qt's
business and are skipped.
"""
import glob
import json
import os
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ElementTree


def text_of(element):
    """An element's text; lupdate writes a control character such as the CR of
    CR LF as <byte value="xd"/>."""
    if element is None:
        return ""
    parts = [element.text or ""]
    for child in element:
        if child.tag == "byte":
            parts.append(chr(int(child.get("value").lstrip("x"), 16)))
        parts.append(child.tail or "")
    return "".join(parts)


def extracted_messages(lupdate, include_dir, sources):
    with tempfile.TemporaryDirectory() as scratch:
        ts_file = os.path.join(scratch, "extracted.ts")
        subprocess.run([lupdate, "-silent", "-locations", "none", "-I", include_dir,
                        *sources, "-ts", ts_file], check=True)
        messages = set()
        for context in ElementTree.parse(ts_file).getroot().iter("context"):
            name = context.findtext("name")
            for message in context.iter("message"):
                messages.add((name, text_of(message.find("source")), text_of(message.find("comment"))))
        return messages


def recorded_texts(recorded_dir):
    texts = set()
    for path in sorted(glob.glob(os.path.join(recorded_dir, "*.jsonl"))):
        with open(path, encoding="utf-8") as lines:
            for line in lines:
                text = json.loads(line)
                if not text["context"].startswith("Q"):
                    texts.add((text["context"], text["source"], text["comment"]))
    return texts


def main(arguments):
    split = arguments.index("--")
    lupdate, include_dir, recorded_dir = arguments[:split]
    recorded = recorded_texts(recorded_dir)
    if not recorded:
        print(f"no window test recorded a text in {recorded_dir}")
        return 1
    missing = sorted(recorded - extracted_messages(lupdate, include_dir, arguments[split + 1:]))
    for context, source, comment in missing:
        print(f"lupdate does not find {context}: {source!r}" + (f" ({comment})" if comment else ""))
    if missing:
        print("mark each with tr(), QT_TR_NOOP or QT_TRANSLATE_NOOP where its text is written")
        return 1
    print(f"lupdate finds all {len(recorded)} texts the window tests met")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
