#!/usr/bin/env python3
"""Each fixture holds one fault; the checker must name it, and must pass the shipped tables."""
import pathlib
import tempfile
import unittest

from check_texts import check

HEADER = "id,cn,cnt,en,ja\n"
CASES = {
    "empty cell": {"menu.csv": HEADER + "a,好,,ok,はい\n"},
    "placeholders": {"menu.csv": HEADER + "a,{0}个,{0}個,{1} of them,{0}つ\n"},
    "simplified in cnt": {"menu.csv": HEADER + "a,树叶,树叶,leaf,葉\n"},
    "repeated id": {"menu.csv": HEADER + "a,1,1,1,1\na,2,2,2,2\n"},
    "short row": {"menu.csv": HEADER + "a,1,1,1\n"},
    "missing key": {"menu.csv": HEADER + "a,1,1,1,1\n", "keys/menu.txt": "a\nb\n"},
    "letter missing in a language": {"Plot/cn.csv": "id,plot\n1001,你好\n"},
    "long page": {f"Plot/{lang}.csv": "id,plot\n1001," + "字" * 200 + "\n" for lang in ("cn", "cnt", "en", "ja")},
    "unknown letter": {"date.csv": "id,start,end,sort,demand,animal\n1001,2020-3-21,,main,,\n"},
    "card without question": {"cardsqa.csv": "id,q1\nprunus1,\n", "qa.csv": HEADER + "q1,问,問,ask,問い\n"},
    "masking word": {"menu.csv": HEADER + "a,山,山,hill,山\n", "words/zz.txt": "㐀㐀\nhill\n"},
}


def write(root, files):
    for name, text in files.items():
        path = root / name
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_text(text, encoding="utf-8")


class CheckTexts(unittest.TestCase):
    def test_each_fault_is_found(self):
        for name, files in CASES.items():
            with self.subTest(name), tempfile.TemporaryDirectory() as folder:
                write(pathlib.Path(folder), files)
                self.assertTrue(check(pathlib.Path(folder)), name)

    def test_shipped_tables_pass(self):
        root = pathlib.Path(__file__).parent.parent / "assets" / "text"
        self.assertEqual(check(root), [])


if __name__ == "__main__":
    unittest.main()
