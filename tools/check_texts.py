#!/usr/bin/env python3
"""Checks the text tables under assets/text: each table reads as CSV in UTF-8 without a byte-order
mark, every row has the header's width, ids are unique, no language cell is empty, no Traditional
Chinese cell holds a character of simplified writing (the language picker's own names aside), the {n}
placeholders of a row agree across languages, and every id listed in assets/text/keys/<table>.txt
is present. The letter tables Plot/<lang>.csv must hold the same ids in every language, every letter
that the schedules "date" and "date_wedge" can fetch, rows in order of their start day, and every
animal of the notes brought by some letter. The stories of the server's announcement table have a
title, a subtitle and a text. The word lists (words/*.txt, server/antiwords.txt: one entry a line, the
check word first) may mask none of the game's own texts.
Prints one line per fault and exits with 1 when there is any."""
import csv
import pathlib
import re
import sys

LANGS = ("cn", "cnt", "en", "ja")
PLACEHOLDER = re.compile(r"\{\d+\}")
# Characters that only simplified writing uses: a Traditional Chinese cell holding one was converted
# character by character or not at all. Characters that are right in both (里, 后, 只, 干, 面, 台) are left out.
SIMPLIFIED = frozenset(
    "䴘䴙与专业丛东丝两个为举么乌乐乔习乡书买乱亚产亲亿仅从仓们会伞传伤体侣侧俩倾儿兰关兴养写军农冻凤击则刚删别剑剥劝务动励劲"
    "区医华单卖却历厉压厦县双发变号叽吓吗听启吴员响哗唤团园围国图圆场坏块坚坛垫墙壮声壳壶处备够头夹奖妈孙学宁宝实宫宽对寿尔尝"
    "尽层属岁岛岭师带帮广庄库庙庞开异弃张弯当录怀总恼惊懒戏战扑扫扰抢护报担拟拢择挡挤挥捡换据搁摇摊撑攒数断无旧时昼显晒暂机杀"
    "条来杨极枣枥枫柜标栎树栖样栾档梦检椭横樱欢欧毕气汉汤沟泽洁浅浆浇浑浓润涨涩渐湾湿滚满滩潜灭灯灵灿炉点烛烦烧烫热爱爷牵状独"
    "狮猎猪猫獭环现电画皱盏盐盖盗码确礼离秃种积称稳窍窝竖笔笼筑筝签简篓类粮紧红约级纪纵纸纹线组细织终经绑绒结绕给络绝统继绩续"
    "绯绳绸绿缀缘缝缠缩网翘职联聪胆胜胶脑脚脱脸腊腌艳节芦苍苹茎荚荫药萝萤蓝藓虫虽蚁蚂蚕蛰蜡蝉蝎补衬袄装裤见观规视觉认讨让记讲"
    "许论设访证识诉词试诗话询该语误说请读谁调谐谢谨谱贝贞负责账质贴贵费赏赞赠赢赶蹿车转轮软轴轻辈输辞辫边达迁过迈运还这进远连"
    "迟适选递遗遥邮邻酿鉴针钉钝钟钥钮钱钳钻铁铃铛铜铲银铺链锁锄锅锈锐错锥锦键锯镇镜镯长门闪闭问间闷闹闻阔队阳阴阵陆陈陕随隐难"
    "雏雾静页顶项顺顾顿颂预领颌颗题颜额风飘飞饭饯饱饺饼馆马驯驱骂验骑骗骞鱼鲜鳄鳞鸟鸡鸣鸦鸫鸬鸭鸮鸯鸳鸽鸿鹃鹅鹉鹊鹌鹑鹚鹤鹦鹭"
    "鹰鹳麦黄齐齿龄龇龙"
)
TREE_FLAGS = {"e": {"1", "2"}, "c": {"0", "1"}, "a": {"1", "2"}, "g": {"1", "2"}, "f": {"1", "2"}}


def read_table(path, faults):
    raw = path.read_bytes()
    if raw.startswith(b"\xef\xbb\xbf"):
        faults.append(f"{path}: starts with a byte-order mark")
    try:
        rows = list(csv.reader(raw.decode("utf-8").splitlines(keepends=True)))
    except (UnicodeDecodeError, csv.Error) as error:
        faults.append(f"{path}: {error}")
        return []
    if not rows:
        faults.append(f"{path}: empty table")
        return []
    width = len(rows[0])
    seen = set()
    for number, row in enumerate(rows[1:], start=2):
        if len(row) != width:
            faults.append(f"{path}:{number}: {len(row)} cells, header has {width}")
        if row and row[0] in seen:
            faults.append(f"{path}:{number}: id {row[0]!r} repeats")
        if row:
            seen.add(row[0])
    return rows


def placeholders(text):
    return sorted(set(PLACEHOLDER.findall(text)))


def check_languages(path, rows, faults):
    header = rows[0]
    columns = [header.index(lang) for lang in LANGS if lang in header]
    for row in rows[1:]:
        cells = {header[i]: row[i] for i in columns if i < len(row)}
        for lang, text in cells.items():
            if not text.strip():
                faults.append(f"{path}: {row[0]}: empty {lang}")
        simplified = sorted(set(cells.get("cnt", "")) & SIMPLIFIED)
        if simplified and not row[0].startswith("lang-"):
            faults.append(f"{path}: {row[0]}: simplified characters in cnt: {''.join(simplified)}")
        marks = {lang: placeholders(text) for lang, text in cells.items()}
        if len({tuple(m) for m in marks.values()}) > 1:
            faults.append(f"{path}: {row[0]}: placeholders differ {marks}")


def check_tree_table(path, rows, faults):
    header = rows[0]
    needed = ["latin", "fruit", *TREE_FLAGS, *(f"{lang}{side}" for lang in LANGS for side in "12")]
    for name in needed:
        if name not in header:
            faults.append(f"{path}: no column {name}")
            return
    for row in rows[1:]:
        cell = dict(zip(header, row))
        months = cell["fruit"].split(",")
        if not all(m.isdigit() and 1 <= int(m) <= 12 for m in months):
            faults.append(f"{path}: {row[0]}: fruit months {cell['fruit']!r}")
        for name, allowed in TREE_FLAGS.items():
            if cell[name] not in allowed:
                faults.append(f"{path}: {row[0]}: {name} is {cell[name]!r}")
        for name in needed[len(TREE_FLAGS) + 2:] + ["latin"]:
            if not cell[name].strip():
                faults.append(f"{path}: {row[0]}: empty {name}")


def check_plots(root, faults):
    """Returns the letter ids that every language holds."""
    tables = {}
    for lang in LANGS:
        path = root / "Plot" / f"{lang}.csv"
        if path.exists():
            rows = read_table(path, faults)
            tables[lang] = {row[0]: row[1] for row in rows[1:] if len(row) > 1}
            for pid, text in tables[lang].items():
                if not text.strip():
                    faults.append(f"{path}: {pid}: empty letter")
                check_pages(path, pid, text, faults)
    if not tables:
        return set()
    ids = set().union(*tables.values())
    for lang in LANGS:
        missing = ids - set(tables.get(lang, {}))
        if missing:
            faults.append(f"Plot/{lang}.csv: missing {sorted(missing)}")
    for pid in ids:
        marks = {lang: placeholders(t[pid]) for lang, t in tables.items() if pid in t}
        if len({tuple(m) for m in marks.values()}) > 1:
            faults.append(f"Plot: {pid}: placeholders differ {marks}")
    return set.intersection(*(set(t) for t in tables.values()))


ANIMALS = 24
SORTS = ("main", "serial", "choice")


def check_schedule(root, name, plots, faults):
    path = root / f"{name}.csv"
    if not path.exists():
        return set()
    rows = read_table(path, faults)
    header = rows[0] if rows else []
    brought = set()
    last = None
    mains = []
    for row in rows[1:]:
        cell = dict(zip(header, row))
        try:
            start = tuple(int(part) for part in cell.get("start", "").split("-"))
        except ValueError:
            start = ()
        if len(start) != 3:
            faults.append(f"{path}: {row[0]}: start {cell.get('start')!r}")
            continue
        if last and start < last:
            faults.append(f"{path}: {row[0]}: starts before the row above it")
        last = start
        sort = cell.get("sort", "")
        if sort not in SORTS:
            faults.append(f"{path}: {row[0]}: sort {sort!r}")
        fetched = [row[0] + branch for branch in "12"] if sort == "choice" else [row[0]]
        for pid in fetched:
            if pid not in plots:
                faults.append(f"{path}: {row[0]}: no letter {pid}")
        if cell.get("animal"):
            brought.add(cell["animal"])
        if sort == "main":
            mains.append((row[0], start, cell.get("end", "")))
    if name == "date" and mains:
        check_main_story(path, mains, faults)
    return brought


def check_main_story(path, mains, faults):
    """The story opens with 1001 on the first day of the story year, with no end, so that a new
    player's first letter comes on any day; the main letters come in order of their ids; the last
    one starts between 1 February and 20 March, where the catch-up of the closing letters works."""
    ids = [pid for pid, _, _ in mains]
    if ids != sorted(ids, key=int):
        faults.append(f"{path}: the main letters are not in order of their ids")
    first_id, first_start, first_end = mains[0]
    if first_id != "1001" or first_start != (2020, 3, 21) or first_end:
        faults.append(f"{path}: the story must open with 1001 on 2020-3-21 and no end")
    last_start = mains[-1][1]
    if not (2021, 2, 1) <= last_start <= (2021, 3, 20):
        faults.append(f"{path}: the last main letter starts outside 1 February to 20 March")


def check_cards(root, faults):
    """Every card row asks at least one question of the question table, answered by picture 1 or 2."""
    cards, questions = root / "cardsqa.csv", root / "qa.csv"
    if not (cards.exists() and questions.exists()):
        return
    rows = read_table(cards, faults)
    known = {row[0] for row in read_table(questions, faults)[1:] if row}
    for qid in rows[0][1:] if rows else []:
        if qid not in known:
            faults.append(f"{cards}: question {qid} is not in qa.csv")
    for row in rows[1:]:
        marks = [cell for cell in row[1:] if cell]
        if not marks:
            faults.append(f"{cards}: {row[0]} has no question")
        if any(cell not in ("1", "2") for cell in marks):
            faults.append(f"{cards}: {row[0]} has an answer other than 1 or 2")


# A letter page holds eight lines. The widths are those of the paper panel at its font size: a
# line takes about sixteen wide (CJK) characters or thirty-eight narrow ones.
PAGE_LINES = 8
LINE_WIDTH = 38


def text_width(text):
    return sum(2.4 if ord(ch) > 0x2E7F else 1 for ch in text)


def page_lines(page):
    """Estimated lines a page takes on the letter paper, '|' starting a new line."""
    return sum(max(1, -(-int(text_width(line)) // LINE_WIDTH)) for line in page.split("|"))


def check_pages(path, pid, text, faults):
    for number, page in enumerate(text.split("$"), start=1):
        if page_lines(page) > PAGE_LINES:
            faults.append(f"{path}: {pid}: page {number} takes about {page_lines(page)} lines, the paper holds {PAGE_LINES}")


STORY = re.compile(r"1000\d{4}0|100000001")
CHECK_WORD_LENGTH = {"zz": 2, "antiwords": 3}


def check_stories(root, faults):
    path = root / "server" / "announce.csv"
    if not path.exists():
        return
    rows = read_table(path, faults)
    for row in rows[1:]:
        if STORY.fullmatch(row[0]):
            for lang, text in zip(rows[0][1:], row[1:]):
                if text.count("$") != 2:
                    faults.append(f"{path}: story {row[0]} in {lang} is not title$subtitle$text")


def check_word_lists(root, faults):
    texts = []
    for path in root.rglob("*.csv"):
        for row in read_table(path, []):
            texts.extend(row[1:])
    lists = sorted(root.glob("words/*.txt")) + sorted(root.glob("server/antiwords.txt"))
    for path in lists:
        words = [w for w in path.read_text(encoding="utf-8").split("\n") if w]
        length = CHECK_WORD_LENGTH.get(path.stem)
        if length and (not words or len(words[0]) != length):
            faults.append(f"{path}: the first entry must be the check word of {length} characters")
        for word in words[1:]:
            lowered = word.lower()
            hit = next((t for t in texts if lowered in t.lower()), None)
            if hit is not None:
                faults.append(f"{path}: {word!r} would mask the game's text {hit[:40]!r}")


def check(root):
    faults = []
    for path in sorted(root.rglob("*.csv")):
        if path.parent.name == "Plot" or path.stem in ("date", "date_wedge"):
            continue
        rows = read_table(path, faults)
        if not rows:
            continue
        check_languages(path, rows, faults)
        if path.stem == "treename":
            check_tree_table(path, rows, faults)
        keys = root / "keys" / f"{path.relative_to(root).with_suffix('')}.txt"
        if keys.exists():
            present = {row[0] for row in rows[1:] if row}
            for key in keys.read_text(encoding="utf-8").split():
                if key not in present:
                    faults.append(f"{path}: missing key {key}")
    check_cards(root, faults)
    check_stories(root, faults)
    check_word_lists(root, faults)
    plots = check_plots(root, faults)
    brought = check_schedule(root, "date", plots, faults) | check_schedule(root, "date_wedge", plots, faults)
    if (root / "animal.csv").exists():
        missing = [str(a) for a in range(ANIMALS) if str(a) not in brought]
        if missing:
            faults.append(f"date.csv: no letter brings the animals {missing}")
    return faults


if __name__ == "__main__":
    base = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else pathlib.Path(__file__).parent.parent / "assets" / "text")
    found = check(base)
    for fault in found:
        print(fault)
    sys.exit(1 if found else 0)
