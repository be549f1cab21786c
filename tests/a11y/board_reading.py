"""The board as a screen reader finds it: which tile stands in which slot, read from the tiles'
places, and the shortest way home from there, so that a run can solve any shuffle it meets."""

import collections
import dataclasses

COLUMN_UP = "column up"
COLUMN_DOWN = "column down"
ROW_LEFT = "row left"
ROW_RIGHT = "row right"
KINDS = (COLUMN_UP, COLUMN_DOWN, ROW_LEFT, ROW_RIGHT)
COLUMN_KINDS = (COLUMN_UP, COLUMN_DOWN)
ROW_KINDS = (ROW_LEFT, ROW_RIGHT)

# Tiles at rest stand on a grid; a place this close to a grid line is on it.
_SAME_PLACE = 3


@dataclasses.dataclass(frozen=True)
class Shift:
    kind: str
    line: int  # counted from 0, left to right or top to bottom


def every_shift(columns, rows):
    lines = {COLUMN_UP: columns, COLUMN_DOWN: columns, ROW_LEFT: rows, ROW_RIGHT: rows}
    return [Shift(kind, line) for kind in KINDS for line in range(lines[kind])]


def _grid_lines(values, count):
    """The count places the values cluster on, smallest first, or None if they do not."""
    lines = []
    for value in sorted(values):
        if not lines or value - lines[-1] > _SAME_PLACE:
            lines.append(value)
    return lines if len(lines) == count else None


def _line_of(value, lines):
    return min(range(len(lines)), key=lambda i: abs(lines[i] - value))


def arrangement(tiles, columns, rows):
    """The home number (from 0) of the tile in each slot, row by row, from tiles given as
    (home, x, y); None while the tiles do not stand one to a slot, as in a slide."""
    if len(tiles) != columns * rows:
        return None
    xs = _grid_lines([x for _, x, _ in tiles], columns)
    ys = _grid_lines([y for _, _, y in tiles], rows)
    if xs is None or ys is None:
        return None
    slots = [None] * (columns * rows)
    for home, x, y in tiles:
        slot = _line_of(y, ys) * columns + _line_of(x, xs)
        if slots[slot] is not None:
            return None
        slots[slot] = home
    return tuple(slots)


def solved(columns, rows):
    return tuple(range(columns * rows))


def shifted(slots, shift, columns, rows):
    """The arrangement after the shift: a column moves up or down by one slot, a row left or right,
    the tile pushed off one end coming in at the other."""
    grid = list(slots)
    if shift.kind in COLUMN_KINDS:
        line = [shift.line + row * columns for row in range(rows)]
    else:
        line = [shift.line * columns + column for column in range(columns)]
    tiles = [slots[slot] for slot in line]
    step = 1 if shift.kind in (COLUMN_UP, ROW_LEFT) else -1
    for i, slot in enumerate(line):
        grid[slot] = tiles[(i + step) % len(tiles)]
    return tuple(grid)


def way_home(slots, columns, rows):
    """The fewest shifts that bring every tile home, found breadth first."""
    goal = solved(columns, rows)
    came_from = {slots: None}
    queue = collections.deque([slots])
    while queue:
        current = queue.popleft()
        if current == goal:
            break
        for shift in every_shift(columns, rows):
            following = shifted(current, shift, columns, rows)
            if following not in came_from:
                came_from[following] = (current, shift)
                queue.append(following)
    if goal not in came_from:
        return None
    shifts = []
    state = goal
    while came_from[state] is not None:
        state, shift = came_from[state]
        shifts.append(shift)
    return list(reversed(shifts))
