"""Checks that includes point one way, and that only the desktop layer includes SDL or OpenAL.

Usage: layersTest.py SOURCE_FOLDER LAYERS_FILE

The build writes the layers file, a line a layer: name|libraries it links|its files, the lists parted by semicolons.
"""

import re
import sys
from pathlib import Path

SOURCE = Path(sys.argv[1])
LAYERS = [line.split("|") for line in Path(sys.argv[2]).read_text().splitlines()]
LINKS = {name: links.split(";") for name, links, _ in LAYERS}
LAYER_OF = {(SOURCE / file).resolve(): name for name, _, files in LAYERS for file in files.split(";")}


def stands_on(layer, other):
    return layer == other or any(stands_on(below, other) for below in LINKS.get(layer, []))


def faults_of(file, layer):
    for header in re.findall(r'^\s*#\s*include\s*["<](.+?)[">]', file.read_text(), re.MULTILINE):
        if re.match(r"SDL|AL/", header) and layer != "desktop":
            yield f"includes {header}, which is for Platform/Desktop alone"
        for folder in (SOURCE, file.parent):
            other = LAYER_OF.get((folder / header).resolve())
            if other and not stands_on(layer, other):
                yield f"includes {header}, but {layer} does not stand on {other}"


faults = [f"{file} {fault}" for file, layer in LAYER_OF.items() for fault in faults_of(file, layer)]
faults += [f"{file} is in no layer" for file in SOURCE.rglob("*")
           if file.suffix in (".h", ".cpp") and file.resolve() not in LAYER_OF and file != SOURCE / "main.cpp"]
sys.exit("\n".join(faults) or None)
