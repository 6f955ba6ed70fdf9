#!/usr/bin/env python3
"""Gathers generated level files into one set without gaps.

The generator writes each level under its planned number; a level it could not prove is missing.
This takes the files of one or more generator output folders (levels numbered FROM and up), keeps
their planned order, and writes them to OUT numbered from START on, each retitled by its place in
its own chapter ("Bounce pads 4"). Nothing but the "level" number and the title's number change,
so a file's rating and solution stay those the solver proved.

With --saw-tooth the levels of a chapter after its first three (which teach its piece and keep
their places) are put in the order of the chapter's saw-tooth: the easiest of them, by their
rating, where the plan wants a gentle level, the hardest at its peaks.

    scripts/renumber-levels.py --from 41 --start 41 --out assets/levels /tmp/gen/out-a /tmp/gen/out-b
"""
import argparse
import json
import math
import pathlib
import re
import sys


PER_CHAPTER = 20
TEACHING = 3
# The wanted band of each place in a chapter: teach, then climb, a rest after every peak (as the
# generator's chapter plan has it).
TOOTH = [0, 0, 1, 1, 2, 3, 1, 2, 3, 4, 2, 2, 3, 4, 2, 3, 4, 4, 2, 4]


def difficulty(doc) -> float:
    """0 (gentle) .. 5 (hard) from the solver's rating, as the generator's level archive rates it."""
    rating = doc.get("rating", {})
    balls = max(1, int(rating.get("minBalls", doc.get("levelControl", {}).get("ballRequired", 1))))
    share = max(float(rating.get("winShare", 0.0)), 0.0025)
    rare = -math.log10(share ** (1.0 / balls))
    windows = rating.get("windows") or [0.0]
    narrow = max(0.0, 1.2 - min(windows)) / 0.9
    glasses = sum(1 for o in doc.get("objects", []) if o.get("prefab") == "WineGlass")
    d = 1.3 * rare + 0.9 * narrow + 0.45 * (balls - 1) + 0.15 * max(0, glasses - 1)
    return min(max(d, 0.0), 5.0)


def saw_tooth_order(found):
    """Planned numbers in play order: per chapter the teaching levels first, then the rest matched
    rank for rank to the places of the saw-tooth they hold."""
    order = []
    for chapter in sorted({(p - 1) // PER_CHAPTER for p in found}):
        levels = sorted(p for p in found if (p - 1) // PER_CHAPTER == chapter)
        teach = [p for p in levels if (p - 1) % PER_CHAPTER < TEACHING]
        rest = [p for p in levels if (p - 1) % PER_CHAPTER >= TEACHING]
        places = sorted(rest, key=lambda p: (TOOTH[(p - 1) % PER_CHAPTER], p))
        by_difficulty = sorted(rest, key=lambda p: (difficulty(found[p][2]), p))
        seat = dict(zip(places, by_difficulty))
        order += teach + [seat[p] for p in rest]
    return order


def main() -> int:
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--from", dest="first", type=int, required=True, help="lowest planned level to take")
    ap.add_argument("--start", type=int, required=True, help="number of the first level written")
    ap.add_argument("--out", required=True, help="folder the numbered files go to")
    ap.add_argument("--saw-tooth", action="store_true", help="order each chapter's levels by their rating")
    ap.add_argument("--dry-run", action="store_true", help="only say what would be written")
    ap.add_argument("folders", nargs="+")
    args = ap.parse_args()

    found = {}
    for folder in args.folders:
        for path in sorted(pathlib.Path(folder).glob("level_*.json")):
            text = path.read_text()
            doc = json.loads(text)
            planned = doc.get("level")
            if not isinstance(planned, int) or planned < args.first:
                continue
            if planned in found:
                print(f"{path}: level {planned} is also in {found[planned][0]}", file=sys.stderr)
                return 2
            found[planned] = (path, text, doc)

    order = sorted(found)
    if args.saw_tooth:
        order = saw_tooth_order(found)
    out = pathlib.Path(args.out)
    number = args.start
    # Levels already in OUT before START count in their chapters: titles go on from theirs.
    in_chapter = {}
    for path in out.glob("level_*.json"):
        doc = json.loads(path.read_text())
        m = re.fullmatch(r"(.*\D) (\d+)", doc.get("title", ""))
        if m and isinstance(doc.get("level"), int) and doc["level"] < args.start:
            in_chapter[m.group(1)] = max(in_chapter.get(m.group(1), 0), int(m.group(2)))
    for planned in order:
        path, text, doc = found[planned]
        title = doc.get("title", "")
        m = re.fullmatch(r"(.*\D) (\d+)", title)
        chapter = m.group(1) if m else title
        in_chapter[chapter] = in_chapter.get(chapter, 0) + 1
        new_title = f"{chapter} {in_chapter[chapter]}" if m else title
        new_text, n = re.subn(r'^(  "level": )\d+,$', rf"\g<1>{number},", text, count=1, flags=re.M)
        if n != 1:
            print(f"{path}: no top-level \"level\" line", file=sys.stderr)
            return 2
        new_text = new_text.replace(json.dumps(title, ensure_ascii=False), json.dumps(new_title, ensure_ascii=False), 1)
        check = json.loads(new_text)
        assert check["level"] == number and check.get("title", "") == new_title
        target = out / f"level_{number:03d}.json"
        print(f"{path} (level {planned}, {title!r}) -> {target} ({new_title!r})")
        if not args.dry_run:
            target.write_text(new_text)
        number += 1
    print(f"{len(found)} levels, numbered {args.start} to {number - 1}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
