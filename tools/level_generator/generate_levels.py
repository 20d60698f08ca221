#!/usr/bin/env python3
"""Writes the shipped level files, assets/Data/FilterLevels/Level_<n>.json.

The level files are the source of truth; this script is how they were made, and running it again gives
byte-identical files (every level draws from its own seeded random source, so changing one level's line
below changes only that level). Hand-tuned levels may drift from it; `--check` shows which.

    tools/level_generator/generate_levels.py            # rewrite the files
    tools/level_generator/generate_levels.py --check    # exit 1 when a file differs from what it would write
    tools/level_generator/generate_levels.py --table    # print the level table (Markdown)

Rows are written as the level format counts them: y = 0 is the top row.

Authoring rules the board relies on (the level checker enforces them):
- only Normal, Star, Magnet, ColorChange and TimerBomb blocks; only ice as a cover, with 1 or 2 layers;
- an Ice goal never asks for more ice than the board starts with (ice is never planted on new pieces);
- a TimerBomb goal starts with at least one bomb on the board; a bomb starts with fewer than 9 counted moves;
- colour-change blocks and goals use the level's colour list; goal colours are Red, Blue or Green.
Besides, no row or column starts full (a full line cannot be completed by a piece, so it would sit there).
"""

import argparse
import json
import random
import sys
from pathlib import Path

REPO = Path(__file__).resolve().parents[2]
OUT = REPO / "assets" / "Data" / "FilterLevels"

COLOUR_IDS = {"Red": 1, "Blue": 2, "Green": 3, "Orange": 4}
RANDOM_TYPE = {"Normal": 0, "Star": 1, "TimerBomb": 2, "ColorChange": 3, "Magnet": 4}

# --- hand-drawn boards -------------------------------------------------------------------------------
# The teaching levels are drawn. One character per cell, rows from the top:
#   .  empty        N  plain block       S  star        M  magnet       T  timer bomb
#   R B G O         colour-change block of that colour
#   I  plain block under one layer of ice, J  under two layers
#   s  star under one layer of ice
DRAWN = {
    1: [
        ".........",
        ".........",
        ".........",
        ".........",
        ".........",
        ".........",
        "....S....",
        "..S...S..",
        "NNNN.NNNN",
    ],
    2: [
        "........",
        "........",
        "........",
        "M......M",
        "........",
        "........",
        "........",
        ".NNNNNN.",
    ],
    3: [
        ".........",
        ".........",
        ".........",
        ".........",
        ".........",
        ".........",
        ".........",
        ".J.....J.",
        "INININ.NI",
    ],
    4: [
        ".........",
        ".........",
        ".........",
        ".........",
        ".........",
        ".........",
        ".........",
        "N.N.N.N.N",
        ".R.B.G.R.",
    ],
    5: [
        "..........",
        "..........",
        "..........",
        "..........",
        "..........",
        "..........",
        "..........",
        "..........",
        "N........N",
        "N..N.NT..N",
    ],
    6: [
        ".........",
        ".........",
        ".........",
        ".........",
        ".........",
        ".........",
        ".........",
        ".........",
        "NNNs.sNNN",
    ],
}

# --- the level list ------------------------------------------------------------------------------------
# Goals: (kind, total) or ("ColorChange", total, colour); an Ice total of 0 means "all the ice there is".
# Board (generated levels): layout, fill (share of cells holding a block), and the special blocks placed
# on it: stars, magnets, cc (colour-change blocks), ice1 / ice2 (blocks under one / two layers of ice),
# bombs (the counted moves of each bomb), icy (how many of the specials sit under one layer of ice).
# Five pages of twelve; each page mixes the widths and ends on a harder level.
# The numbers are tuned against the playing bot (tests/e2e/bot, LevelBotTest): it wins every level with
# some of its seeds, most of them with half or more, and none in a move or two.
LEVELS = [
    # page 1: one goal at a time, then the first pairs
    dict(w=9, goals=[("Star", 3)], drawn=True),
    dict(w=8, goals=[("Magnet", 2)], drawn=True),
    dict(w=9, goals=[("Ice", 6)], drawn=True),
    dict(w=9, goals=[("ColorChange", 4, "Red")], colours=["Red", "Blue", "Green"], drawn=True),
    dict(w=10, goals=[("TimerBomb", 1)], bombs=[0], drawn=True),
    dict(w=9, goals=[("Star", 2), ("Ice", 2)], drawn=True),
    dict(w=8, goals=[("Star", 5)], layout="bottom", fill=0.12, stars=2),
    dict(w=10, goals=[("Magnet", 4)], layout="bands", fill=0.10, magnets=2),
    dict(w=9, goals=[("Ice", 0)], layout="bottom", fill=0.16, ice1=5, ice2=2),
    dict(w=8, goals=[("ColorChange", 5, "Blue")], colours=["Red", "Blue"], layout="scatter", fill=0.12, cc=3),
    dict(w=10, goals=[("TimerBomb", 2), ("Star", 3)], layout="bottom", fill=0.14, bombs=[0, 1], stars=1),
    dict(w=9, goals=[("Ice", 0), ("Magnet", 3)], layout="frame", fill=0.18, ice1=4, ice2=2, magnets=2),
    # page 2: two goals, more on the board
    dict(w=9, goals=[("Star", 6)], layout="diamond", fill=0.16, stars=3),
    dict(w=10, goals=[("ColorChange", 6, "Green")], colours=["Red", "Blue", "Green"], layout="pillars",
         fill=0.16, cc=4),
    dict(w=8, goals=[("Ice", 0)], layout="corners", fill=0.18, ice1=6, ice2=2),
    dict(w=9, goals=[("Magnet", 4), ("Star", 4)], layout="scatter", fill=0.18, magnets=2, stars=2),
    dict(w=10, goals=[("TimerBomb", 4)], layout="bottom", fill=0.14, bombs=[0, 0, 0]),
    dict(w=9, goals=[("ColorChange", 4, "Red"), ("Ice", 0)], colours=["Red", "Green"], layout="cross",
         fill=0.20, cc=3, ice1=4, ice2=2),
    dict(w=8, goals=[("Star", 4), ("TimerBomb", 1)], layout="stairs", fill=0.14, stars=2, bombs=[1]),
    dict(w=10, goals=[("Ice", 0)], layout="ring", fill=0.20, ice1=8, ice2=4),
    dict(w=9, goals=[("Magnet", 6)], layout="checker", fill=0.20, magnets=3),
    dict(w=8, goals=[("ColorChange", 5, "Blue")], colours=["Red", "Blue", "Orange"], layout="bands",
         fill=0.20, cc=4),
    dict(w=10, goals=[("Star", 6), ("Ice", 0)], layout="diamond", fill=0.20, stars=3, ice1=5, ice2=2, icy=2),
    dict(w=9, goals=[("TimerBomb", 3), ("Magnet", 3)], layout="frame", fill=0.22, bombs=[0, 2], magnets=2),
    # page 3: three goals arrive; ice over specials
    dict(w=9, goals=[("Star", 8)], layout="rain", fill=0.22, stars=3),
    dict(w=10, goals=[("Ice", 0)], layout="frame", fill=0.22, ice1=8, ice2=3),
    dict(w=8, goals=[("Magnet", 5), ("ColorChange", 4, "Blue")], colours=["Red", "Blue", "Green"],
         layout="scatter", fill=0.22, magnets=2, cc=3),
    dict(w=9, goals=[("TimerBomb", 2), ("Ice", 0)], layout="bottom", fill=0.24, bombs=[0, 0], ice1=5,
         ice2=3, icy=1),
    dict(w=10, goals=[("ColorChange", 3, "Red"), ("ColorChange", 3, "Green")],
         colours=["Red", "Blue", "Green"], layout="cross", fill=0.22, cc=6),
    dict(w=8, goals=[("Star", 4), ("Magnet", 3), ("Ice", 0)], layout="corners", fill=0.20, stars=2,
         magnets=2, ice1=4, ice2=2),
    dict(w=9, goals=[("Ice", 0)], layout="corners", fill=0.24, ice1=8, ice2=6),
    dict(w=10, goals=[("TimerBomb", 4), ("Star", 5)], layout="pillars", fill=0.24, bombs=[0, 1, 2],
         stars=2),
    dict(w=9, goals=[("ColorChange", 4, "Blue"), ("Ice", 0)], colours=["Red", "Blue", "Orange"],
         layout="stairs", fill=0.22, cc=4, ice1=4, ice2=2),
    dict(w=8, goals=[("Magnet", 6), ("TimerBomb", 2)], layout="frame", fill=0.24, magnets=3, bombs=[1, 2]),
    dict(w=10, goals=[("Star", 8), ("ColorChange", 4, "Green")], colours=["Green", "Blue", "Orange"],
         layout="bands", fill=0.24, stars=3, cc=4),
    dict(w=9, goals=[("Star", 6), ("Ice", 0), ("TimerBomb", 2)], layout="diamond", fill=0.24, stars=3,
         ice1=5, ice2=1, bombs=[0, 0], icy=0),
    # page 4: crowded boards, bombs with fewer moves, more ice over specials
    dict(w=10, goals=[("Ice", 0)], layout="frame", fill=0.24, ice1=8, ice2=4),
    dict(w=9, goals=[("Star", 10)], layout="cross", fill=0.28, stars=4),
    dict(w=8, goals=[("ColorChange", 5, "Red"), ("Ice", 0)], colours=["Red", "Blue", "Green"],
         layout="rain", fill=0.26, cc=4, ice1=5, ice2=3),
    dict(w=10, goals=[("Magnet", 8)], layout="corners", fill=0.28, magnets=4),
    dict(w=9, goals=[("TimerBomb", 3), ("Ice", 0)], layout="bottom", fill=0.22, bombs=[0, 0], ice1=6,
         ice2=2, icy=1),
    dict(w=8, goals=[("Star", 8), ("TimerBomb", 2)], layout="bottom", fill=0.28, stars=3, bombs=[2, 3]),
    dict(w=10, goals=[("ColorChange", 4, "Green"), ("ColorChange", 4, "Blue"), ("Star", 4)],
         colours=["Red", "Blue", "Green", "Orange"], layout="ring", fill=0.28, cc=6, stars=2),
    dict(w=9, goals=[("Ice", 0), ("Magnet", 5)], layout="pillars", fill=0.30, ice1=7, ice2=5, magnets=3,
         icy=1),
    dict(w=8, goals=[("Ice", 0)], layout="bottom", fill=0.26, ice1=2, ice2=8),
    dict(w=10, goals=[("TimerBomb", 5), ("Magnet", 4)], layout="frame", fill=0.28, bombs=[0, 1, 2, 3],
         magnets=3),
    dict(w=9, goals=[("Star", 8), ("ColorChange", 5, "Red"), ("Ice", 0)], colours=["Red", "Blue", "Orange"],
         layout="stairs", fill=0.30, stars=3, cc=4, ice1=5, ice2=3, icy=2),
    dict(w=10, goals=[("Star", 8), ("Ice", 0), ("TimerBomb", 3)], layout="rain", fill=0.28, stars=3,
         ice1=6, ice2=3, bombs=[0, 0, 0], icy=0),
    # page 5: the hardest; every kind together
    dict(w=9, goals=[("Ice", 0)], layout="bands", fill=0.32, ice1=8, ice2=8),
    dict(w=8, goals=[("Magnet", 8), ("Star", 6)], layout="scatter", fill=0.26, magnets=3, stars=3),
    dict(w=10, goals=[("ColorChange", 5, "Red"), ("ColorChange", 5, "Blue")],
         colours=["Red", "Blue", "Green"], layout="diamond", fill=0.28, cc=8),
    dict(w=9, goals=[("TimerBomb", 5), ("Star", 6)], layout="scatter", fill=0.26, bombs=[1, 2, 3], stars=3),
    dict(w=8, goals=[("Ice", 0), ("ColorChange", 4, "Green")], colours=["Red", "Green", "Orange"],
         layout="bands", fill=0.24, ice1=5, ice2=3, cc=4, icy=2),
    dict(w=10, goals=[("Star", 12), ("Magnet", 6)], layout="cross", fill=0.34, stars=5, magnets=3),
    dict(w=9, goals=[("Ice", 0), ("TimerBomb", 3)], layout="bottom", fill=0.26, ice1=8, ice2=3,
         bombs=[0, 0], icy=1),
    dict(w=8, goals=[("Star", 8), ("Magnet", 5), ("TimerBomb", 2)], layout="pillars", fill=0.30, stars=3,
         magnets=2, bombs=[2, 3]),
    dict(w=10, goals=[("ColorChange", 5, "Green"), ("Ice", 0), ("Star", 6)],
         colours=["Red", "Blue", "Green"], layout="frame", fill=0.28, cc=6, ice1=6, ice2=5,
         stars=3, icy=2),
    dict(w=9, goals=[("Magnet", 8), ("Ice", 0), ("TimerBomb", 3)], layout="rain", fill=0.30, magnets=3,
         ice1=6, ice2=3, bombs=[0, 0], icy=0),
    dict(w=8, goals=[("Star", 7), ("ColorChange", 4, "Red"), ("Ice", 0)], colours=["Red", "Blue", "Green"],
         layout="corners", fill=0.28, stars=4, cc=3, ice1=4, ice2=3, icy=2),
    dict(w=10, goals=[("Star", 10), ("Ice", 0), ("TimerBomb", 4)], layout="bands", fill=0.30, stars=4,
         ice1=8, ice2=6, bombs=[1, 2, 3], icy=3),
]


# --- layouts: which cells hold a block before the special blocks go in --------------------------------
def layout_cells(name, w, rng):
    cells = set()
    c = (w - 1) / 2
    if name == "scatter":
        cells = {(x, y) for x in range(w) for y in range(w)}
    elif name == "bottom":
        rows = max(2, w // 3)
        cells = {(x, y) for x in range(w) for y in range(w - rows, w)}
    elif name == "bands":
        for y in (w // 3, w - 1 - w // 3):
            cells |= {(x, y) for x in range(w)}
        cells |= {(x, w - 1) for x in range(w)}
    elif name == "pillars":
        for x in range(0, w, 3):
            top = rng.randrange(w // 3, w - 1)
            cells |= {(x, y) for y in range(top, w)}
            cells |= {(x + 1, y) for y in range(top + 1, w) if x + 1 < w}
    elif name == "frame":
        cells = {(x, y) for x in range(w) for y in range(w) if x in (0, w - 1) or y in (0, w - 1)}
        cells |= {(x, y) for x in range(2, w - 2) for y in range(2, w - 2) if x in (2, w - 3) or y in (2, w - 3)}
    elif name == "cross":
        mid = {w // 2 - 1, w // 2} if w % 2 == 0 else {w // 2}
        cells = {(x, y) for x in range(w) for y in range(w) if x in mid or y in mid}
        cells |= {(x, w - 1) for x in range(w)}
    elif name == "diamond":
        cells = {(x, y) for x in range(w) for y in range(w) if abs(x - c) + abs(y - c) <= w / 2}
    elif name == "checker":  # over the lower half only: a whole board of it leaves no room for pieces
        cells = {(x, y) for x in range(w) for y in range(w // 2, w) if (x + y) % 2 == 0}
    elif name == "corners":
        k = w // 3 + 1
        for x0, y0 in ((0, 0), (w - k, 0), (0, w - k), (w - k, w - k)):
            cells |= {(x0 + i, y0 + j) for i in range(k) for j in range(k)}
    elif name == "stairs":
        cells = {(x, y) for x in range(w) for y in range(w) if y >= w - 1 - x}
    elif name == "ring":
        lo, hi = 1, w - 2
        cells = {(x, y) for x in range(lo, hi + 1) for y in range(lo, hi + 1)
                 if x in (lo, hi) or y in (lo, hi) or (abs(x - c) < 1 and abs(y - c) < 1)}
    elif name == "rain":
        for x in range(w):
            start = rng.randrange(0, w)
            length = rng.randrange(2, w // 2 + 2)
            cells |= {(x, (start + i) % w) for i in range(length)}
    else:
        raise ValueError(f"unknown layout {name}")
    return cells


def full_lines(board, w):
    rows = [y for y in range(w) if all((x, y) in board for x in range(w))]
    cols = [x for x in range(w) if all((x, y) in board for y in range(w))]
    return rows, cols


def block(x, y, kind="Normal", colour="None", layers=0, life=0):
    return dict(x=x, y=y, kind=kind, colour=colour, layers=layers, life=life)


def from_drawing(number, spec):
    rows = DRAWN[number]
    w = spec["w"]
    assert len(rows) == w and all(len(r) == w for r in rows), f"level {number}: drawing is not {w} by {w}"
    lives = list(spec.get("bombs", []))
    board = {}
    for y, row in enumerate(rows):
        for x, ch in enumerate(row):
            if ch == ".":
                continue
            if ch in "NSMT":
                kind = {"N": "Normal", "S": "Star", "M": "Magnet", "T": "TimerBomb"}[ch]
                board[(x, y)] = block(x, y, kind, life=lives.pop(0) if ch == "T" else 0)
            elif ch in "RBGO":
                name = {"R": "Red", "B": "Blue", "G": "Green", "O": "Orange"}[ch]
                board[(x, y)] = block(x, y, "ColorChange", name)
            elif ch in "IJ":
                board[(x, y)] = block(x, y, layers=1 if ch == "I" else 2)
            elif ch == "s":
                board[(x, y)] = block(x, y, "Star", layers=1)
            else:
                raise ValueError(f"level {number}: unknown cell {ch!r}")
    return board


def generated(number, spec):
    rng = random.Random(f"ornath-level-{number}")
    w = spec["w"]
    shape = layout_cells(spec["layout"], w, rng)
    target = round(spec["fill"] * w * w)
    specials = (spec.get("stars", 0) + spec.get("magnets", 0) + spec.get("cc", 0) + spec.get("ice1", 0)
                + spec.get("ice2", 0) + len(spec.get("bombs", [])))
    target = max(target, specials)
    cells = sorted(shape)
    rng.shuffle(cells)
    chosen = cells[:target]
    if len(chosen) < target:  # the shape is too small: top up anywhere
        rest = [(x, y) for x in range(w) for y in range(w) if (x, y) not in shape]
        rng.shuffle(rest)
        chosen += rest[: target - len(chosen)]
    board = {p: block(*p) for p in chosen}

    # No line may start full: take a plain block out of each (before the special blocks go in, so the
    # goal blocks are never the ones removed).
    while True:
        rows, cols = full_lines(board, w)
        if not rows and not cols:
            break
        line = [(x, rows[0]) for x in range(w)] if rows else [(cols[0], y) for y in range(w)]
        del board[rng.choice(line)]

    free = sorted(board)
    rng.shuffle(free)

    def take(n, prefer=None):
        picked = []
        pool = sorted(free, key=prefer) if prefer else list(free)
        for p in pool[:n]:
            picked.append(p)
            free.remove(p)
        return picked

    # Bombs go where the lines are fullest, so that they can be defused in the moves they give.
    def crowding(p):
        x, y = p
        in_row = sum((i, y) in board for i in range(w))
        in_col = sum((x, j) in board for j in range(w))
        return -max(in_row, in_col), rng.random()

    # ... and each bomb's fuller line is topped up to one run of a few gaps, which a single piece laid
    # along the line can fill: a bomb must be defusable in the moves it gives.
    topped = []

    def top_up(p, gaps):
        x, y = p
        row = [(i, y) for i in range(w)]
        col = [(x, j) for j in range(w)]
        if row in topped or col in topped:
            return  # a bomb on a line already topped up shares its gaps
        line = max((row, col), key=lambda cells: (sum(c in board for c in cells), cells is row))
        topped.append(line)
        # The run goes where the line has the most gaps already; plain blocks in its way are taken out.
        runs = [line[i:i + gaps] for i in range(w - gaps + 1)
                if all(c not in board or (board[c]["kind"] == "Normal" and c in free) for c in line[i:i + gaps])]
        if not runs:
            return
        most = max(sum(c not in board for c in run) for run in runs)
        keep = set(rng.choice([run for run in runs if sum(c not in board for c in run) == most]))
        for c in keep:
            if c in board:
                del board[c]
                free.remove(c)
        for c in line:
            if c in board or c in keep:
                continue
            board[c] = block(*c)
            rows, cols = full_lines(board, w)
            if rows or cols:
                del board[c]

    iced = []
    for life in spec.get("bombs", []):
        (p,) = take(1, crowding)
        board[p].update(kind="TimerBomb", life=life)
        top_up(p, spec.get("bomb_gaps", 2))
        iced.append(p)
    # Magnets on different rows and columns, so a magnet on a new piece finds a partner more often.
    used_rows, used_cols = set(), set()
    for _ in range(spec.get("magnets", 0)):
        options = [p for p in free if p[1] not in used_rows and p[0] not in used_cols] or free
        p = options[0]
        free.remove(p)
        used_rows.add(p[1])
        used_cols.add(p[0])
        board[p]["kind"] = "Magnet"
        iced.append(p)
    for _ in range(spec.get("stars", 0)):
        (p,) = take(1)
        board[p]["kind"] = "Star"
        iced.append(p)
    colours = spec.get("colours", [])
    for i in range(spec.get("cc", 0)):
        (p,) = take(1)
        board[p].update(kind="ColorChange", colour=colours[i % len(colours)])
        iced.append(p)
    # Some specials under one layer of ice: they must be thawed before they count or tick.
    icy = spec.get("icy", 0)
    ice1, ice2 = spec.get("ice1", 0), spec.get("ice2", 0)
    rng.shuffle(iced)
    for p in iced[:icy]:
        board[p]["layers"] = 1
    for p in take(max(0, ice1 - icy)):
        board[p]["layers"] = 1
    for p in take(ice2):
        board[p]["layers"] = 2
    return board


def level_record(number, spec):
    w = spec["w"]
    board = from_drawing(number, spec) if spec.get("drawn") else generated(number, spec)
    rows, cols = full_lines(board, w)
    assert not rows and not cols, f"level {number}: a line starts full"
    ice = sum(1 for b in board.values() if b["layers"])
    goals = []
    for g in spec["goals"]:
        kind, total = g[0], g[1]
        colour = g[2] if kind == "ColorChange" else "None"
        if kind == "Ice":
            total = total or ice
            assert 0 < total <= ice, f"level {number}: Ice goal {total} with {ice} ice"
        goals.append({"type": kind, "coverType": "None", "total": total, "currentCount": 0,
                      "blockColor": colour, "paintColor": "None"})
    kinds = {b["kind"] for b in board.values()} | {g[0] for g in spec["goals"] if g[0] != "Ice"}
    random_types = sorted({0} | {RANDOM_TYPE[k] for k in kinds if k in RANDOM_TYPE})
    blocks = [{"X": b["x"], "Y": b["y"], "Type": b["kind"], "RandomColor": b["colour"],
               "CoverType": 1 if b["layers"] else 0, "CoverLayers": b["layers"], "Life": b["life"]}
              for b in sorted(board.values(), key=lambda b: (b["y"], b["x"]))]
    return {"Id": number, "Tip": "", "Width": w, "IsBoss": number % 12 == 0, "IsGuide": False, "GuidePos": 0,
            "correctTag": 0, "Goals": goals, "RandomTypes": random_types,
            "BlockColors": [COLOUR_IDS[c] for c in spec.get("colours", [])], "AllBlock": blocks}


def to_text(level):
    """One member per line and one goal or block per line: small files that read well in a diff."""
    def one(value):
        return json.dumps(value, separators=(",", ":"))

    lines = []
    for key, value in level.items():
        if key in ("Goals", "AllBlock") and value:
            inner = ",\n".join("    " + one(v) for v in value)
            lines.append(f'  "{key}":[\n{inner}\n  ]')
        else:
            lines.append(f'  "{key}":{one(value)}')
    return "{\n" + ",\n".join(lines) + "\n}\n"


def table(levels):
    out = ["| Level | Width | Goals | Special blocks on the board |", "|---|---|---|---|"]
    for level in levels:
        goals = []
        for g in level["Goals"]:
            name = g["type"] + (f" ({g['blockColor']})" if g["type"] == "ColorChange" else "")
            goals.append(f"{name} {g['total']}")
        counts = {}
        for b in level["AllBlock"]:
            if b["Type"] != "Normal":
                key = "bomb" if b["Type"] == "TimerBomb" else b["Type"].lower().replace("colorchange", "colour")
                counts[key] = counts.get(key, 0) + 1
            if b["CoverLayers"]:
                key = f"ice×{b['CoverLayers']}"
                counts[key] = counts.get(key, 0) + 1
        lives = sorted(9 - b["Life"] for b in level["AllBlock"] if b["Type"] == "TimerBomb")
        parts = [f"{n} {k}" for k, n in sorted(counts.items())]
        if lives:
            parts.append("bomb moves " + "/".join(map(str, lives)))
        parts.append(f"{len(level['AllBlock'])} blocks")
        out.append(f"| {level['Id']} | {level['Width']} | {', '.join(goals)} | {', '.join(parts)} |")
    return "\n".join(out)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--out", type=Path, default=OUT, help="folder to write (default: the shipped one)")
    parser.add_argument("--check", action="store_true", help="compare instead of writing")
    parser.add_argument("--table", action="store_true", help="print the level table")
    args = parser.parse_args()

    levels = [level_record(i + 1, spec) for i, spec in enumerate(LEVELS)]
    if args.table:
        print(table(levels))
        return 0
    differ = []
    for level in levels:
        path = args.out / f"Level_{level['Id']}.json"
        text = to_text(level)
        if args.check:
            if not path.exists() or path.read_text(encoding="utf-8") != text:
                differ.append(path.name)
        else:
            path.parent.mkdir(parents=True, exist_ok=True)
            path.write_text(text, encoding="utf-8")
    extra = sorted(p.name for p in args.out.glob("Level_*.json")
                   if p.stem[len("Level_"):].isdigit() and int(p.stem[len("Level_"):]) > len(levels))
    if args.check:
        for name in differ:
            print(f"{name}: differs from the generator")
        for name in extra:
            print(f"{name}: not made by the generator")
        return 1 if differ or extra else 0
    if extra:
        print("left in place, not made by the generator: " + ", ".join(extra), file=sys.stderr)
    print(f"wrote {len(levels)} levels to {args.out}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
