#!/usr/bin/env python3
"""Gathers generated level files into one set without gaps.

The generator writes each level under its planned number; a level it could not prove is missing.
This takes the files of one or more generator output folders (levels numbered FROM and up), keeps
their planned order, and writes them to OUT numbered from START on, each retitled by its place in
its own chapter ("Bounce pads 4"). Nothing but the "level" number and the title's number change,
so a file's rating and solution stay those the solver proved.

With --saw-tooth the levels of a chapter after its first three (which teach its piece and keep
their places) are put in the order of the chapter's saw-tooth: the easiest of them, by their
rating, where the plan wants a gentle level, the hardest at its peaks. The game rates them
(`glassfall generate --difficulties`, from --glassfall).

    scripts/renumber-levels.py --from 41 --start 41 --out assets/levels /tmp/gen/out-a /tmp/gen/out-b
"""
import argparse
import json
import pathlib
import re
import subprocess
import sys


PER_CHAPTER = 20
TEACHING = 3


def ratings(glassfall, folders):
    """Per planned level: (its difficulty, the saw-tooth band of its place), as the game rates them."""
    out = {}
    for folder in folders:
        lines = subprocess.run([glassfall, "generate", "--difficulties", "--out", str(folder)], check=True,
                               capture_output=True, text=True).stdout.splitlines()
        for line in lines:
            row = json.loads(line)
            out[row["level"]] = (row["difficulty"], row["band"])
    return out


def saw_tooth_order(found, rated):
    """Planned numbers in play order: per chapter the teaching levels first, then the rest matched
    rank for rank to the places of the saw-tooth they hold."""
    order = []
    for chapter in sorted({(p - 1) // PER_CHAPTER for p in found}):
        levels = sorted(p for p in found if (p - 1) // PER_CHAPTER == chapter)
        teach = [p for p in levels if (p - 1) % PER_CHAPTER < TEACHING]
        rest = [p for p in levels if (p - 1) % PER_CHAPTER >= TEACHING]
        places = sorted(rest, key=lambda p: (rated[p][1], p))
        # Equal ratings (to within float noise) keep the planned order.
        by_difficulty = sorted(rest, key=lambda p: (round(rated[p][0], 6), p))
        seat = dict(zip(places, by_difficulty))
        order += teach + [seat[p] for p in rest]
    return order


def main() -> int:
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--from", dest="first", type=int, required=True, help="lowest planned level to take")
    ap.add_argument("--start", type=int, required=True, help="number of the first level written")
    ap.add_argument("--out", required=True, help="folder the numbered files go to")
    ap.add_argument("--saw-tooth", action="store_true", help="order each chapter's levels by their rating")
    ap.add_argument("--glassfall", default="build/release/glassfall", help="the game, which rates the levels for --saw-tooth")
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
        order = saw_tooth_order(found, ratings(args.glassfall, args.folders))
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
