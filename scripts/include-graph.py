#!/usr/bin/env python3
"""Checks the include structure of src/: no circle of includes between
units (X.h and X.cpp count as one unit), and no include from a folder to a
folder above it, in the order the README's layout paragraph gives.
Prints what it finds and exits 1 when there is any."""
import os
import re
import sys

# From the top floor down; folders on one floor include neither each other.
FLOORS = [['app'], ['site'], ['search', 'preview', 'check'], ['assist'], ['palette'], ['panels'],
          ['document'], ['editor'], ['platform']]
FLOOR = {folder: n for n, folders in enumerate(FLOORS) for folder in folders}

src = os.path.join(sys.argv[1] if len(sys.argv) > 1 else '.', 'src')
include = re.compile(r'\s*#include\s+"([^"]+)"')
units = {}
for folder, _, files in os.walk(src):
    for name in files:
        if not name.endswith(('.h', '.cpp')):
            continue
        path = os.path.join(folder, name)
        unit = os.path.splitext(os.path.relpath(path, src))[0]
        targets = units.setdefault(unit, set())
        for line in open(path, encoding='utf-8', errors='replace'):
            found = include.match(line)
            if found and os.path.exists(os.path.join(src, found.group(1))):
                target = os.path.splitext(found.group(1))[0]
                if target != unit:
                    targets.add(target)

faults = []
for unit, targets in sorted(units.items()):
    for target in sorted(targets):
        a, b = unit.split('/')[0], target.split('/')[0]
        if a != b and a in FLOOR and b in FLOOR and FLOOR[b] <= FLOOR[a]:
            faults.append(f'up: {unit} -> {target}')

# A unit that reaches itself through its includes stands in a circle.
def reaches(start):
    seen, todo = set(), [start]
    while todo:
        for target in units.get(todo.pop(), ()):
            if target not in seen:
                seen.add(target)
                todo.append(target)
    return seen

faults += [f'circle: {unit}' for unit in sorted(units) if unit in reaches(unit)]
print('\n'.join(faults) if faults else f'{len(units)} units: no circle, no include upwards')
sys.exit(1 if faults else 0)
