#!/usr/bin/env python3
"""Finds source files that include each other in a circle.

Reads grep's "file:line:#include \"name\"" lines on stdin (paths relative to the
source root, the working directory). A unit is a header with its source: a.h and
a.cpp are one unit, so a.cpp including b.h and b.cpp including a.h is a circle
between a and b. Includes resolve against the source root first, then against
the including file's folder and each folder above it; names that match no file
(system and library headers) are no project headers and are skipped.

Prints every group of units that reach each other (a strongly connected
component of two or more units) with the includes that close it, and exits 1
when there is one; prints one line and exits 0 otherwise.
"""
import os
import re
import sys

INCLUDE = re.compile(r'^([^:]+):(\d+):\s*#\s*include\s*"([^"]+)"')


def unit_of(path):
    return os.path.splitext(path)[0]


def resolve(including, name):
    if os.path.isfile(name):
        return os.path.normpath(name)
    folder = os.path.dirname(including)
    while folder:
        candidate = os.path.join(folder, name)
        if os.path.isfile(candidate):
            return os.path.normpath(candidate)
        folder = os.path.dirname(folder)
    return None


def read_edges(lines):
    """unit -> {unit: [(file, line, name), ...]}, self-includes left out."""
    edges = {}
    for text in lines:
        match = INCLUDE.match(text)
        if not match:
            continue
        file, line, name = match.groups()
        target = resolve(file, name)
        if target is None:
            continue
        source_unit, target_unit = unit_of(os.path.normpath(file)), unit_of(target)
        edges.setdefault(source_unit, {})
        edges.setdefault(target_unit, {})
        if source_unit != target_unit:
            edges[source_unit].setdefault(target_unit, []).append((file, line, name))
    return edges


def circles(edges):
    """Strongly connected components of two or more units (Tarjan, iterative)."""
    index, low, on_stack, stack, found = {}, {}, set(), [], []
    counter = 0
    for root in sorted(edges):
        if root in index:
            continue
        work = [(root, iter(sorted(edges[root])))]
        index[root] = low[root] = counter
        counter += 1
        stack.append(root)
        on_stack.add(root)
        while work:
            node, children = work[-1]
            child = next(children, None)
            if child is not None:
                if child not in index:
                    index[child] = low[child] = counter
                    counter += 1
                    stack.append(child)
                    on_stack.add(child)
                    work.append((child, iter(sorted(edges[child]))))
                elif child in on_stack:
                    low[node] = min(low[node], index[child])
                continue
            work.pop()
            if work:
                parent = work[-1][0]
                low[parent] = min(low[parent], low[node])
            if low[node] == index[node]:
                group = []
                while True:
                    member = stack.pop()
                    on_stack.discard(member)
                    group.append(member)
                    if member == node:
                        break
                if len(group) > 1:
                    found.append(sorted(group))
    return sorted(found)


def main():
    edges = read_edges(sys.stdin)
    groups = circles(edges)
    for group in groups:
        members = set(group)
        print("include circle between " + ", ".join(group) + ":")
        for source in group:
            for target in sorted(edges[source]):
                if target in members:
                    for file, line, name in edges[source][target]:
                        print(f'    {file}:{line} includes "{name}"')
    if groups:
        print(f"layers: {len(groups)} include circle(s)")
        return 1
    print("layers: no include circles")
    return 0


if __name__ == "__main__":
    sys.exit(main())
