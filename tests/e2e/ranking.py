"""The ranking file as bytes: 15 records of a 10-byte code page 932 name,
space-filled, and the seconds as a signed 16-bit little-endian number."""

import os
import struct

RANKING_FILE_NAME = "73526.rnk"

RECORD_SIZE = 12
RECORD_COUNT = 15
RANKS_PER_LEVEL = 5


def record(data, row):
    """(name bytes, seconds) of row 0..14."""
    chunk = data[RECORD_SIZE * row:RECORD_SIZE * (row + 1)]
    if len(chunk) < RECORD_SIZE:
        return None
    return chunk[:10], struct.unpack("<h", chunk[10:])[0]


def encoded_name(name):
    """The 10 bytes a name that fits them is stored as."""
    return name.encode("cp932").ljust(10, b" ")


def records_bytes(entries):
    """A ranking file holding the (name, seconds) entries from row 0 on."""
    data = b""
    for name, seconds in entries:
        data += encoded_name(name) + struct.pack("<h", seconds)
    return data


def read_file(directory):
    """The ranking file beside the game in that directory."""
    with open(os.path.join(directory, RANKING_FILE_NAME), "rb") as file:
        return file.read()
