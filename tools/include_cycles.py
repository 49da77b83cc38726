#!/usr/bin/env python3
"""Finds cycles in the include graph of src/ between modules, a .cpp and
the .hpp of the same path counting as one module (an .inc file belongs to
the module that includes it and is not a module of its own).

    tools/include_cycles.py [SRC]

Prints each strongly connected group of two or more modules, with the
includes that join them, and exits with 1 when there is one.
"""

import re
import sys
from pathlib import Path

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)


def modules(src):
    graph = {}
    for path in sorted(src.rglob("*")):
        if path.suffix not in (".cpp", ".hpp"):
            continue
        module = str(path.relative_to(src).with_suffix(""))
        edges = graph.setdefault(module, {})
        for target in INCLUDE.findall(path.read_text(encoding="utf-8")):
            resolved = (src / target) if (src / target).exists() else (path.parent / target)
            if not resolved.exists() or resolved.suffix not in (".cpp", ".hpp"):
                continue
            other = str(resolved.resolve().relative_to(src.resolve()).with_suffix(""))
            if other != module:
                edges.setdefault(other, []).append(path.name)
    return graph


def strongly_connected(graph):
    """Tarjan's algorithm, iterative."""
    index, low, on_stack, stack, groups = {}, {}, set(), [], []
    counter = 0
    for root in graph:
        if root in index:
            continue
        work = [(root, iter(graph.get(root, {})))]
        index[root] = low[root] = counter
        counter += 1
        stack.append(root)
        on_stack.add(root)
        while work:
            node, children = work[-1]
            advanced = False
            for child in children:
                if child not in index:
                    index[child] = low[child] = counter
                    counter += 1
                    stack.append(child)
                    on_stack.add(child)
                    work.append((child, iter(graph.get(child, {}))))
                    advanced = True
                    break
                if child in on_stack:
                    low[node] = min(low[node], index[child])
            if advanced:
                continue
            work.pop()
            if work:
                low[work[-1][0]] = min(low[work[-1][0]], low[node])
            if low[node] == index[node]:
                group = []
                while True:
                    member = stack.pop()
                    on_stack.discard(member)
                    group.append(member)
                    if member == node:
                        break
                if len(group) > 1:
                    groups.append(sorted(group))
    return groups


def main():
    src = Path(sys.argv[1] if len(sys.argv) > 1 else Path(__file__).resolve().parents[1] / "src")
    graph = modules(src)
    groups = strongly_connected(graph)
    for group in groups:
        print("cycle: " + ", ".join(group))
        for module in group:
            for other, via in sorted(graph[module].items()):
                if other in group:
                    print(f"  {module} -> {other} ({', '.join(sorted(set(via)))})")
    print(f"include_cycles: {len(graph)} modules, {len(groups)} cycles")
    return 1 if groups else 0


if __name__ == "__main__":
    sys.exit(main())
