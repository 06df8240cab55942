"""Runs the recipes of the modules that changed, and checks the result as a whole."""

import fcntl
import importlib
import json
import multiprocessing
import traceback
from concurrent.futures import ProcessPoolExecutor, as_completed
from dataclasses import asdict, dataclass, field

from art.baker import store
from art.baker.products import Product
from art.baker.recipes import BakeError, jobs_of
from art.baker.sources import Sources


@dataclass
class Record:
    """What one job made, and what that refers to."""

    source: str
    outputs: list = field(default_factory=list)
    frames: dict = field(default_factory=dict)
    references: list = field(default_factory=list)


class State:
    """What earlier bakes into the same folder left there."""

    def __init__(self, path):
        self.path = path
        try:
            saved = json.loads(path.read_text())
        except (OSError, ValueError):
            saved = {}
        self.imports = saved.get("imports", {})
        self.modules = saved.get("modules", {})
        self.written = set(saved.get("written", []))

    def records(self, module):
        return [Record(**record) for record in self.modules[module]["records"]]

    def is_current(self, module, fingerprint, out):
        if self.modules.get(module, {}).get("fingerprint") != fingerprint:
            return False
        return all((out / path).exists() for job in self.records(module) for path in job.outputs)

    def save(self):
        saved = {"imports": self.imports, "modules": self.modules, "written": sorted(self.written)}
        store.write_atomically(self.path, json.dumps(saved).encode())


def bake(root, out, filters=(), processes=1):
    """Brings `out` up to date with the package at `root`. Returns the errors."""
    out = out.resolve()
    cache = out.with_name(out.name + ".cache")
    store.open_cache(cache / "objects")
    with open(cache / "lock", "w") as lock:
        fcntl.flock(lock, fcntl.LOCK_EX)
        state = State(cache / "state.json")
        errors = _update(root, out, filters, processes, state)
        state.save()
        return errors


def _update(root, out, filters, processes, state):
    sources = Sources(root, state.imports)
    state.imports = sources.imports
    prints = {module: sources.fingerprint(module) for module in sources.content_modules()}
    unknown = [text for text in filters if not any(_matches(m, text) for m in prints)]
    if unknown:
        return [f"no module matches {text}" for text in unknown]
    state.modules = {m: state.modules[m] for m in prints if state.is_current(m, prints[m], out)}
    wanted = [m for m in prints if not filters or any(_matches(m, text) for text in filters)]
    stale = [module for module in wanted if module not in state.modules]
    errors = []
    if stale:
        state.save()  # An interrupted bake must not leave these modules looking current.
        errors += _run_modules({module: prints[module] for module in stale}, out, processes, state)
        store.prune_cache()
    errors += _check_collisions(state)
    is_whole = not filters and not errors
    errors += _check_references(state, wanted, is_whole)
    if is_whole:
        _remove_leftovers(state, out)
    return errors


def _matches(module, text):
    words = text.removesuffix(".py").replace("/", ".").strip(".")
    return f".{words}." in f".{module}."


def _run_modules(fingerprints, out, processes, state):
    errors, records = [], {}
    for module in fingerprints:
        try:
            importlib.import_module(module)
            records[module] = []
        except Exception as error:
            errors.append(_describe(module, error))
    failed = set()
    # Forked workers inherit the imported recipes, so a job travels as a name and an index.
    with ProcessPoolExecutor(processes, multiprocessing.get_context("fork")) as pool:
        jobs = {
            pool.submit(_run_job, module, index, out): module
            for module in records
            for index in range(len(jobs_of(module)))
        }
        for count, job in enumerate(as_completed(jobs), 1):
            record, error = job.result()
            print(f"[{count}/{len(jobs)}] {record.source}{' FAILED' if error else ''}", flush=True)
            state.written.update(record.outputs)
            records[jobs[job]].append(asdict(record))
            if error:
                errors.append(error)
                failed.add(jobs[job])
    for module in records.keys() - failed:
        state.modules[module] = {"fingerprint": fingerprints[module], "records": records[module]}
    return errors


def _run_job(module, index, out):
    name, function = jobs_of(module)[index]
    record = Record(f"{module}.{name}")
    try:
        products = function()
        for product in [products] if isinstance(products, Product) else products:
            for path, data in product.files().items():
                if not (out / path).resolve().is_relative_to(out):
                    raise BakeError(f"{path} lies outside the resource folder")
                store.write_atomically(out / path, data)
                record.outputs.append(path)
            record.frames.update(product.frame_names())
            record.references += [(product.path, *wanted) for wanted in product.references()]
    except Exception as error:
        return record, _describe(record.source, error)
    return record, None


def _describe(source, error):
    detail = error if isinstance(error, BakeError) else "\n" + traceback.format_exc()
    return f"{source}: {detail}"


def _check_collisions(state):
    errors, makers, guilty = [], {}, set()
    for module in sorted(state.modules):
        for record in state.records(module):
            for path in record.outputs:
                if path in makers:
                    errors.append(f"{path} is made by both {makers[path][1]} and {record.source}")
                    guilty.update([module, makers[path][0]])
                makers[path] = (module, record.source)
    for module in guilty:
        del state.modules[module]
    return errors


def _check_references(state, modules, is_whole):
    """Unless the bake `is_whole`, a file that nobody has made yet may just have been left out."""
    records = [record for module in state.modules for record in state.records(module)]
    files = {path for record in records for path in record.outputs}
    frames = {sheet: set(names) for record in records for sheet, names in record.frames.items()}
    errors = []
    for record in (r for m in modules if m in state.modules for r in state.records(m)):
        for path, needed, frame in record.references:
            absent = [file for file in needed if file not in files]
            if absent and is_whole:
                errors.append(f"{record.source}: {path} needs {absent[0]}, which no recipe makes")
            elif frame and not absent and not any(frame in frames.get(s, ()) for s in needed):
                errors.append(f"{record.source}: {path} names {frame}, which is not in {needed}")
    return list(dict.fromkeys(errors))


def _remove_leftovers(state, out):
    made = {path for m in state.modules for record in state.records(m) for path in record.outputs}
    for path in state.written - made:
        (out / path).unlink(missing_ok=True)
    state.written = made
