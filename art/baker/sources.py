"""Finds the content modules and fingerprints each with all it imports, without running any."""

import ast

from art.baker.store import digest

TOOL_PACKAGES = ("baker", "kit")


class Sources:
    """The Python modules under `root`. `known_imports` spares parsing unchanged files again."""

    def __init__(self, root, known_imports):
        self.root = root
        self.paths = {self._name(path): path for path in sorted(root.rglob("*.py"))}
        self.imports = {}
        self._digests = {}
        data = {folder: _data_digest(folder) for folder in {p.parent for p in self.paths.values()}}
        for name, path in self.paths.items():
            source = path.read_bytes()
            key = self._digests[name] = digest(f"{name} {data[path.parent]} ".encode() + source)
            known = known_imports.get(key)
            self.imports[key] = self._parse(name, source) if known is None else known

    def content_modules(self):
        parts = {name: path.relative_to(self.root).parts for name, path in self.paths.items()}
        return [name for name, p in parts.items() if len(p) > 1 and p[0] not in TOOL_PACKAGES]

    def fingerprint(self, module):
        reached, waiting = set(), [module]
        while waiting:
            name = waiting.pop()
            if name in self.paths and name not in reached:
                reached.add(name)
                waiting += [*self.imports[self._digests[name]], name.rpartition(".")[0]]
        return digest(" ".join(self._digests[name] for name in sorted(reached)))

    def _name(self, path):
        parts = path.relative_to(self.root.parent).with_suffix("").parts
        return ".".join(parts).removesuffix(".__init__")

    def _parse(self, name, source):
        try:
            tree = ast.parse(source)
        except SyntaxError:
            return []  # Importing the module reports it.
        package = self.paths[name].relative_to(self.root.parent).parts[:-1]
        found = set()
        for node in ast.walk(tree):
            if isinstance(node, ast.Import):
                found.update(alias.name for alias in node.names)
            elif isinstance(node, ast.ImportFrom):
                above = package[: len(package) - node.level + 1] if node.level else ()
                base = ".".join(filter(None, [*above, node.module]))
                found.update([base], (f"{base}.{alias.name}" for alias in node.names))
        return sorted(found)


def _data_digest(folder):
    """A module may read the SVG files that lie beside it."""
    return digest(b"".join(p.name.encode() + p.read_bytes() for p in sorted(folder.glob("*.svg"))))
