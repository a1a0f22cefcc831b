#!/usr/bin/env python3
"""Checks that every picture, sound and text that the game asks for is in the bake.

The game names its assets in two ways. A path or a text key written whole in the source, such as
"Panels/paper", "Sound/card-put" or GetContent("t-novisitavailable"), must name a baked file or a
row of its table. A path or key put together at run time starts from a piece of text in the source
("Cards/" + name, fmt "Land/{}/hill", "star" + value): each such piece must begin at least one baked
name. The families that the game builds from its tables (the cards, trees, seeds, plates and
answer pictures of the 42 species, the animal notes, the constellations, the music of the seasons,
the letters of each language) are listed here in full and must all be there, and so are the clips
that the sky and the music name under "Music/".

    check_assets.py --assets build/assets [--source src] [--text assets/text] [--stars assets/sky/stars.csv]

Prints one line per missing asset or key and exits with 1 when there is any."""
import argparse
import csv
import pathlib
import re
import sys

LANGS = ("cn", "cnt", "en", "ja")
SOURCE_SUFFIXES = (".cpp", ".h")
# Baked folders that hold no asset the game names.
NOT_ASSETS = {"CMakeFiles"}
STRING = re.compile(r'"((?:[^"\\\n]|\\.)*)"')
FORMAT_FIELD = re.compile(r"\{[^{}]*\}")
# Calls that take a menu key, and the place of the key among their arguments. Label takes one only in
# its longer form (a key, then a place and a size); the shorter one takes an object's name.
MENU_CALLS = {"GetContent": 0, "ShowMenucsv": 0, "ChangeTip": 0, "MenuText": 3, "TextButton": 3}
LABEL_KEY, LABEL_LEAST_ARGUMENTS = 2, 5
DIALOG_CALLS = {"SayWordsOnce": 0}
CALL = re.compile(r"\b(\w+)\s*\(")
MENU_ID = re.compile(r"\bmy_id\s*=\s*\"([^\"]*)\"")
# Templates are object trees built by name; a name is known once the game registers a builder for it.
TEMPLATE_CONSTANT = re.compile(r"\bk\w*Template\s*=\s*\"([^\"]+)\"")
REGISTERED = re.compile(r"\bRegisterTemplate\s*\(\s*\w+\s*,\s*(?:fmt::format\s*\(\s*)?\"([^\"]+)\"")
# A literal shaped like a menu key, one of the table's prefixes and '-' or '_' before the rest, is taken as a
# key wherever it stands, unless it names a button that a finger reaches.
# The head of a key with its separator: "seed-" texts and "seed_" stored values are told apart.
KEY_SHAPE = re.compile(r"([a-zA-Z]+\d*[-_])[\w-]+")
LEAST_KEYS_OF_A_PREFIX = 4
NAME_PLACE = 2
# Fields that hold clip names under "Music/": the ambiences, the rain, the bees, the frogs, the thunder and
# the shop's piece.
CLIP_FIELD = re.compile(r"\b\w*(?:Audio|_etc|thunder|shopmusic)\s*=\s*([^;]*);")
CLIP_FOLDER = "Music/"
# The stars of constellation 0 are the field stars around the figures, which have no note.
FIELD_STARS = "0"
SEASONS = ("spring", "summer", "autume", "winter")
LAND_FOLDERS = ("1spring", "2summer", "3autume", "4winter")
CARD_PICTURES = range(1, 10)


def baked_names(assets):
    """Every baked file by its path under the bake, with and without its extension."""
    names = set()
    for path in assets.rglob("*"):
        relative = path.relative_to(assets)
        if path.is_dir() or relative.parts[0] in NOT_ASSETS or len(relative.parts) < 2:
            continue
        names.add(relative.as_posix())
        names.add(relative.with_suffix("").as_posix())
    sprites = assets / "sprites.csv"
    if sprites.exists():
        with sprites.open(encoding="utf-8") as table:
            names.update(row[0] for row in list(csv.reader(table))[1:] if row)
    return names


def table_ids(text, name):
    path = text / f"{name}.csv"
    if not path.exists():
        return set()
    with path.open(encoding="utf-8") as table:
        return {row[0] for row in list(csv.reader(table))[1:] if row}


def strip_comments(source):
    """The source with its comments blanked, strings kept, so that lines keep their numbers."""
    out, i, n = [], 0, len(source)
    while i < n:
        if source.startswith("//", i):
            end = source.find("\n", i)
            i = n if end < 0 else end
        elif source.startswith("/*", i):
            end = source.find("*/", i + 2)
            end = n if end < 0 else end + 2
            out.append("\n" * source.count("\n", i, end))
            i = end
        elif source[i] == '"':
            match = STRING.match(source, i)
            if not match:
                out.append(source[i])
                i += 1
                continue
            out.append(match.group(0))
            i = match.end()
        elif source[i] == "'":
            end = i + 1
            while end < n and source[end] != "'":
                end += 2 if source[end] == "\\" else 1
            out.append(source[i : end + 1])
            i = end + 1
        else:
            out.append(source[i])
            i += 1
    return "".join(out)


def arguments(source, start):
    """The arguments of the call whose '(' is at start, as text, split at commas outside brackets."""
    depth, i, part, parts = 0, start + 1, [], []
    while i < len(source):
        c = source[i]
        if c == '"':
            match = STRING.match(source, i)
            if match:
                part.append(match.group(0))
                i = match.end()
                continue
        if c in "([{":
            depth += 1
        elif c in ")]}":
            if depth == 0:
                parts.append("".join(part).strip())
                return parts
            depth -= 1
        elif c == "," and depth == 0:
            parts.append("".join(part).strip())
            part = []
            i += 1
            continue
        part.append(c)
        i += 1
    return parts


def literal_use(source, match):
    """How a string literal is used: "whole", "format" (fmt fields to fill) or "piece" (joined)."""
    text = match.group(1)
    before = source[: match.start()].rstrip()
    # A literal made a string first, std::string("Cast/") + bird, is joined all the same.
    after = source[match.end() :].lstrip().lstrip(")").lstrip()
    if FORMAT_FIELD.search(text):
        return "format"
    if before.endswith("+") or after.startswith("+"):
        return "piece"
    return "whole"


def pattern_of(text, use):
    """A regular expression that the names built from this piece of text match."""
    if use == "whole":
        return re.compile(re.escape(text))
    if use == "format":
        pieces = FORMAT_FIELD.split(text)
        return re.compile(".+".join(re.escape(p) for p in pieces))
    return re.compile(re.escape(text) + ".*") if text else None


def known(text, use, names, templates=()):
    if any(t.fullmatch(text) for t in templates):
        return True
    if use == "whole":
        return text in names
    pattern = pattern_of(text, use)
    if use == "piece":
        # A piece may end the name ("_stand" after a bird) as well as begin it.
        return any(pattern.fullmatch(n) or n.endswith(text) for n in names) if pattern else True
    return any(pattern.fullmatch(n) for n in names)


def line_of(source, index):
    return source.count("\n", 0, index) + 1


def literal_key(argument):
    """The text of an argument written as one string literal, and how it is used, or None."""
    match = STRING.fullmatch(argument)
    if match:
        return match.group(1), "format" if FORMAT_FIELD.search(match.group(1)) else "whole"
    match = STRING.match(argument)
    if match and argument[match.end() :].lstrip().startswith("+"):
        return match.group(1), "piece"
    return None


def templates_in(sources):
    """The names of the templates that the sources register, as patterns."""
    found = set()
    for source in sources:
        found.update(TEMPLATE_CONSTANT.findall(source))
        found.update(REGISTERED.findall(source))
    return [pattern_of(name, "format" if FORMAT_FIELD.search(name) else "whole") or re.compile("")
            for name in sorted(found)]


def key_prefixes(ids):
    counts = {}
    for key in ids:
        match = KEY_SHAPE.fullmatch(key)
        if match:
            counts[match.group(1)] = counts.get(match.group(1), 0) + 1
    return {prefix for prefix, count in counts.items() if count >= LEAST_KEYS_OF_A_PREFIX}


def names_in(source):
    """The literals that name an object: the third argument of a builder that takes the world first."""
    found = set()
    for call in CALL.finditer(source):
        args = arguments(source, call.end() - 1)
        if len(args) > NAME_PLACE and args[0] == "world":
            key = literal_key(args[NAME_PLACE])
            if key:
                found.add(key[0])
    found.update(TARGET.findall(source))
    return found


TARGET = re.compile(r"Add<Target>\(\s*\"([^\"]*)\"")
STORE_CALL = re.compile(r"\.(?:Get|Set|Has|Delete)\w*\(\s*(\"[^\"]*\"|k\w+)")
CONSTANT = re.compile(r"\b(k\w+)\s*=\s*\"([^\"]*)\"")


def stored_keys(source):
    """The literals a source uses as keys of a stored value, directly or through a named constant."""
    constants = dict(CONSTANT.findall(source))
    keys = set()
    for match in STORE_CALL.finditer(source):
        key = match.group(1)
        keys.add(key.strip('"') if key.startswith('"') else constants.get(key, ""))
    return keys


def check_key_shapes(path, source, prefixes, ids, faults):
    targets = names_in(source) | stored_keys(source)
    for match in STRING.finditer(source):
        text = match.group(1)
        shape = KEY_SHAPE.fullmatch(text)
        if not shape or shape.group(1) not in prefixes or text in ids or text in targets:
            continue
        use = literal_use(source, match)
        if not known(text, use, ids):
            faults.append(f"{path}:{line_of(source, match.start())}: no text for the key {text!r}")


def keys_of(argument):
    """The keys an argument names: one literal, or each literal of a choice (a ? "x" : "y")."""
    key = literal_key(argument)
    if key:
        return [key]
    if "?" in argument:
        return [(m.group(1), "whole") for m in STRING.finditer(argument)]
    return []


def check_source(path, source, folders, names, templates, menu, dialog, faults):
    source = strip_comments(source)
    check_key_shapes(path, source, key_prefixes(menu), menu | dialog, faults)
    for match in STRING.finditer(source):
        text = match.group(1)
        head = text.split("/", 1)[0]
        if "/" not in text or head not in folders or " " in text:
            continue
        use = literal_use(source, match)
        if not known(text, use, names, templates):
            faults.append(f"{path}:{line_of(source, match.start())}: no baked asset for {text!r}")
    for call in CALL.finditer(source):
        name = call.group(1)
        place, table, ids = None, "", set()
        if name in MENU_CALLS:
            place, table, ids = MENU_CALLS[name], "menu", menu
        elif name in DIALOG_CALLS:
            place, table, ids = DIALOG_CALLS[name], "dialog", dialog
        elif name == "Label":
            place, table, ids = LABEL_KEY, "menu", menu
        else:
            continue
        args = arguments(source, call.end() - 1)
        if name == "Label" and len(args) < LABEL_LEAST_ARGUMENTS:
            continue
        if place >= len(args):
            continue
        for key in keys_of(args[place]):
            if not known(key[0], key[1], ids):
                faults.append(f"{path}:{line_of(source, call.start())}: no {table} text for {key[0]!r}")
    for field in CLIP_FIELD.finditer(source):
        for clip in STRING.finditer(field.group(1)):
            # A clip written with its folder is a path, which the scan of paths checks.
            if clip.group(1) and "/" not in clip.group(1) and CLIP_FOLDER + clip.group(1) not in names:
                faults.append(f"{path}:{line_of(source, field.start())}: no baked clip {CLIP_FOLDER}{clip.group(1)}")
    for match in MENU_ID.finditer(source):
        if match.group(1) not in menu:
            faults.append(f"{path}:{line_of(source, match.start())}: no menu text for {match.group(1)!r}")


def families(text, stars):
    """The names that the game builds from its tables, each with what it is."""
    species = sorted(table_ids(text, "treename"))
    for number, tree in enumerate(species_in_order(text), start=1):
        for side in (1, 2):
            yield f"Pages/book{number:02d}-{tree}{side}", "plant-book plate"
    for tree in species:
        yield f"Trees/{tree}", "tree"
        yield f"Seeds/{tree}", "seed"
        for picture in CARD_PICTURES:
            yield f"Cards/{tree}0{picture}", "card"
    for question in sorted(table_ids(text, "qa")):
        for side in (1, 2):
            yield f"QA/{question}-{side}", "answer picture"
    for animal in sorted(table_ids(text, "animal"), key=lambda a: int(a) if a.isdigit() else 0):
        yield f"Animals/animal{animal}", "animal note"
    for constellation in stars:
        yield f"Constellations/{constellation}", "star note"
    for season in SEASONS:
        for part in (1, 2):
            yield f"Music/{season}{part}", "music"
    for folder in LAND_FOLDERS:
        for piece in ("hill", "river", "rock", "cliff"):
            yield f"Land/{folder}/{piece}", "land"
    for lang in LANGS:
        yield f"Plot/{lang}", "letters"


def species_in_order(text):
    path = text / "treename.csv"
    if not path.exists():
        return []
    with path.open(encoding="utf-8") as table:
        return [row[0] for row in list(csv.reader(table))[1:] if row]


def text_families(text, stars):
    """The keys that the game builds from its tables, each with its table."""
    for tree in species_in_order(text):
        yield tree, "menu"
    for constellation in stars:
        yield f"star{constellation}", "menu"
        yield f"star{constellation}", "dialog"


def constellations(path):
    if not path.exists():
        return []
    with path.open(encoding="utf-8") as table:
        values = {row[0] for row in list(csv.reader(table))[1:] if row and row[0] != FIELD_STARS}
    return sorted(values, key=int)


def check(assets, source_root, text, star_table):
    faults = []
    names = baked_names(assets)
    folders = {name.split("/", 1)[0] for name in names}
    menu, dialog = table_ids(text, "menu"), table_ids(text, "dialog")
    sources = {p: p.read_text(encoding="utf-8") for p in sorted(source_root.rglob("*")) if p.suffix in SOURCE_SUFFIXES}
    templates = templates_in(strip_comments(s) for s in sources.values())
    for path, source in sources.items():
        check_source(path.relative_to(source_root.parent), source, folders, names, templates, menu, dialog, faults)
    stars = constellations(star_table)
    for name, what in families(text, stars):
        if name not in names:
            faults.append(f"no baked {what}: {name}")
    tables = {"menu": menu, "dialog": dialog}
    for key, table in text_families(text, stars):
        if key not in tables[table]:
            faults.append(f"no {table} text for {key!r}")
    return faults


def main():
    root = pathlib.Path(__file__).resolve().parent.parent
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--assets", type=pathlib.Path, default=root / "build" / "assets")
    parser.add_argument("--source", type=pathlib.Path, default=root / "src")
    parser.add_argument("--text", type=pathlib.Path, default=root / "assets" / "text")
    parser.add_argument("--stars", type=pathlib.Path, default=root / "assets" / "sky" / "stars.csv")
    options = parser.parse_args()
    if not (options.assets / "sprites.csv").exists():
        print(f"{options.assets}: no bake here (sprites.csv is missing)")
        return 1
    faults = check(options.assets, options.source, options.text, options.stars)
    for fault in faults:
        print(fault)
    print(f"assets: {len(faults)} missing")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
