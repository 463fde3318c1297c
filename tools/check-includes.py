#!/usr/bin/env python3
"""Checks that includes point one way.

  base      includes only base
  engine    includes engine and base (its platform/ folder holds the interfaces the platform implements)
  client    every other folder of src/ (app, net, lobby...): client folders, engine and base
  platform  platform, engine and base; included only by src/main.cpp, src/devtools/ and tests/
  devtools  and src/main.cpp: anything under src/
  backend   backend and base
  tests     anything

Headers of SDL, curl, FFmpeg, the keyring and the operating system belong to src/platform/ (the drive tool in
src/devtools/ may start processes, and the back end and the tests are free). Prints "file:line: reason" for each
fault and exits 1 if there was one.
"""
import os
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')
SYSTEM_PREFIXES = ("SDL", "curl/", "libav", "libsw", "libsecret/", "sys/", "netinet/", "arpa/", "openssl/")
SYSTEM_HEADERS = {"unistd.h", "fcntl.h", "dlfcn.h", "link.h", "poll.h", "netdb.h", "pthread.h", "signal.h",
                  "glib.h", "sodium.h"}
SOURCE_SUFFIXES = (".h", ".hpp", ".cpp", ".cc")


def layer_of_source(rel):
    """The layer a file of the repository belongs to."""
    parts = rel.split("/")
    if parts[0] == "tests" or parts[0] == "tools":
        return "tests"
    if parts[0] == "backend":
        return "backend"
    if parts[0] != "src" or len(parts) < 2:
        return None
    if len(parts) == 2:
        return "devtools" if parts[1] == "main.cpp" else "client"
    return {"base": "base", "engine": "engine", "platform": "platform", "devtools": "devtools"}.get(parts[1], "client")


def layer_of_include(path):
    """The layer a quoted include (from src/ or the repository root) names, or None for an unknown root."""
    top = path.split("/")[0]
    if top == "backend":
        return "backend"
    if top in ("base", "engine", "platform", "devtools"):
        return top
    if "/" in path:
        return "client"
    return None


ALLOWED = {
    "base": {"base"},
    "engine": {"engine", "base"},
    "client": {"client", "engine", "base"},
    "platform": {"platform", "engine", "base"},
    "devtools": {"devtools", "client", "platform", "engine", "base"},
    "backend": {"backend", "base"},
    "tests": {"tests", "devtools", "client", "platform", "engine", "base", "backend"},
}
MAY_USE_SYSTEM = {"platform", "devtools", "backend", "tests"}


def is_system(header):
    return header in SYSTEM_HEADERS or header.startswith(SYSTEM_PREFIXES)


def check_file(root, rel, faults):
    layer = layer_of_source(rel)
    if layer is None:
        return
    with open(os.path.join(root, rel), encoding="utf-8", errors="replace") as f:
        for number, line in enumerate(f, 1):
            m = INCLUDE.match(line)
            if not m:
                continue
            kind, header = m.groups()
            if kind == "<":
                if is_system(header) and layer not in MAY_USE_SYSTEM:
                    faults.append(f"{rel}:{number}: {layer} code may not include the system header <{header}>")
                continue
            target = layer_of_include(header)
            if target is None and layer != "tests":
                local = os.path.join(os.path.dirname(os.path.join(root, rel)), header)
                if not os.path.exists(local):
                    faults.append(f'{rel}:{number}: include "{header}" from src/, e.g. "engine/Object.h"')
                continue
            if target is not None and target not in ALLOWED[layer]:
                faults.append(f'{rel}:{number}: {layer} code may not include "{header}" ({target})')


def main():
    root = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), ".."))
    faults = []
    for top in ("src", "backend", "tests"):
        for folder, _, files in os.walk(os.path.join(root, top)):
            for name in sorted(files):
                if name.endswith(SOURCE_SUFFIXES):
                    check_file(root, os.path.relpath(os.path.join(folder, name), root), faults)
    for fault in faults:
        print(fault)
    if faults:
        print(f"{len(faults)} include(s) point the wrong way", file=sys.stderr)
        return 1
    print("includes point one way")
    return 0


if __name__ == "__main__":
    sys.exit(main())
