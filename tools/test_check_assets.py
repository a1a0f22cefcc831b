#!/usr/bin/env python3
"""A small bake and a few sources: each faulty source must be named, the sound ones must pass."""
import pathlib
import tempfile
import unittest

from check_assets import check

BAKE = ["Music/rain-on-leaves.ogg", "Panels/paper.png", "Cards/prunus01.png", "Land/1spring/hill.png", "Sound/card-put.ogg", "Trees/prunus.png"]
MENU = "id,cn,cnt,en,ja\nt-here,在,在,here,ここ\nt-also,也,也,also,も\nt-more,多,多,more,もっと\nt-last,末,末,last,最後\nprunus,樱,櫻,cherry,桜\n"
SOUND = {
    "whole paths": 'Picture(world, p, "paper", "Panels/paper"); Play("Sound/card-put");',
    "joined and formatted paths": 'Picture(world, p, "c", "Cards/" + name); Piece(world, p, fmt::format("Land/{}/hill", f));',
    "keys in calls and in a choice": 'GetContent("t-here"); MenuText(world, p, "n", "t-also", at, size); '
    'ShowMenucsv(ok ? "t-more" : "t-last");',
    "a key-shaped object name": 'Picture(world, p, "t-name", "Panels/paper");',
    "a path in a comment": '// "Panels/gone" is no longer drawn',
    "a clip of the sky": 'master.rainsAudio = {"rain-on-leaves"};',
    "a registered template": 'RegisterTemplate(world, "Garden/seedling", Build); Instantiate(world, "Garden/seedling");',
    "a key-shaped stored value": 'constexpr const char* kDay = "t-day"; prefs.SetString(kDay, today); prefs.GetInt("t-count");',
}
FAULTY = {
    "a missing picture": 'Picture(world, p, "paper", "Panels/gone");',
    "a missing sound": 'Play("Sound/card-lost");',
    "a format that matches nothing": 'Piece(world, p, fmt::format("Land/{}/hilly", f));',
    "a piece that begins nothing": 'Picture(world, p, "c", "Cards/pine" + name);',
    "a missing key in a call": 'GetContent("t-gone");',
    "a missing key in a choice": 'Tip_Disposable::ShowMenucsv(ok ? "t-here" : "t-gone");',
    "a missing clip": 'master.thunder = "thunder-near";',
    "a missing key of a known shape": 'const char* kKey = "t-gone";',
}


def bake(root):
    assets = root / "assets"
    for name in BAKE:
        path = assets / name
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_bytes(b"")
    (assets / "sprites.csv").write_text("path,width,height\n", encoding="utf-8")
    text = root / "text"
    text.mkdir()
    (text / "menu.csv").write_text(MENU, encoding="utf-8")
    (text / "dialog.csv").write_text("id,cn,cnt,en,ja\n", encoding="utf-8")
    (text / "treename.csv").write_text("id,latin\nprunus,Prunus\n", encoding="utf-8")
    return assets, text


def faults_of(source):
    with tempfile.TemporaryDirectory() as folder:
        root = pathlib.Path(folder)
        assets, text = bake(root)
        src = root / "src"
        src.mkdir()
        (src / "Scene.cpp").write_text(source, encoding="utf-8")
        # Only the faults of the source: the families of one species are only partly baked here.
        return [f for f in check(assets, src, text, root / "stars.csv") if f.startswith("src")]


class CheckAssets(unittest.TestCase):
    def test_sound_sources_pass(self):
        for name, source in SOUND.items():
            with self.subTest(name):
                self.assertEqual(faults_of(source), [])

    def test_each_fault_is_found(self):
        for name, source in FAULTY.items():
            with self.subTest(name):
                self.assertTrue(faults_of(source), name)

    def test_the_families_of_each_species_are_complete(self):
        with tempfile.TemporaryDirectory() as folder:
            root = pathlib.Path(folder)
            assets, text = bake(root)
            (root / "src").mkdir()
            faults = check(assets, root / "src", text, root / "stars.csv")
        self.assertIn("no baked card: Cards/prunus02", faults)
        self.assertIn("no baked seed: Seeds/prunus", faults)
        self.assertNotIn("no baked tree: Trees/prunus", faults)


if __name__ == "__main__":
    unittest.main()
