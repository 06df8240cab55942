"""Recipes: the functions of content modules that yield products."""

from collections import defaultdict
from functools import partial

_jobs = defaultdict(list)


class BakeError(Exception):
    """A mistake in a source, reported without a traceback."""


def recipe(function=None, *, each=None):
    """Marks a function that yields products. With `each`, it runs once for every value."""
    if function is None:
        return partial(recipe, each=each)
    jobs = _jobs[function.__module__]
    if each is None:
        jobs.append((function.__name__, function))
    else:
        for index, value in enumerate(each):
            jobs.append((f"{function.__name__}[{index}]", partial(function, value)))
    return function


def jobs_of(module):
    """The (name, callable) pairs that an imported module has declared."""
    return _jobs[module]
