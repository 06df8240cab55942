"""Atomic writes, and a cache of slow results addressed by what they were made from."""

import hashlib
import os
import tempfile
import time
from pathlib import Path

KEEP_SECONDS = 7 * 24 * 3600

_folder = None


def digest(data):
    return hashlib.sha256(data.encode() if isinstance(data, str) else data).hexdigest()[:32]


def write_atomically(path, data):
    path.parent.mkdir(parents=True, exist_ok=True)
    temporary = path.with_name(f".{path.name}.{os.getpid()}")
    temporary.write_bytes(data)
    temporary.replace(path)


def open_cache(folder):
    global _folder
    _folder = folder
    folder.mkdir(parents=True, exist_ok=True)


def cached(key, make):
    """The bytes that `make()` gives. `key` (text or bytes) must hold all that they depend on."""
    if _folder is None:
        return make()
    path = _folder / digest(key)
    if path.exists():
        path.touch()
        return path.read_bytes()
    data = make()
    write_atomically(path, data)
    return data


def cached_file(key, make):
    """A file that holds what `cached(key, make)` gives, for programs that read a path."""
    if _folder is None:
        handle, name = tempfile.mkstemp(prefix="vexal-")
        with os.fdopen(handle, "wb") as file:
            file.write(make())
        return Path(name)
    path = _folder / digest(key)
    if not path.exists():
        write_atomically(path, make())
    path.touch()
    return path


def prune_cache():
    for path in _folder.iterdir():
        if time.time() - path.stat().st_mtime > KEEP_SECONDS:
            path.unlink()
