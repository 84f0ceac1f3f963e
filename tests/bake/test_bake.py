import io
import itertools
import json
import random
import tempfile
import unittest
from pathlib import Path

import numpy as np
from PIL import Image

import bake

RED_DISC = '<circle cx="20" cy="20" r="10" fill="#f00"/>'


def svg(content=RED_DISC, attributes="", width=40, height=40):
    return f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" {attributes}>{content}</svg>'


class BakeTest(unittest.TestCase):
    def setUp(self):
        self.folder = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.out = self.folder / "out"

    def bake(self, files):
        """Bakes exactly these sources, and returns the sprites."""
        sources = Path(tempfile.mkdtemp(dir=self.folder))
        for name, text in files.items():
            (sources / name).parent.mkdir(parents=True, exist_ok=True)
            (sources / name).write_text(text, encoding="utf-8")
        bake.bake(sources, self.out, self.folder / "cache")
        self.index = json.loads((self.out / "sprites/index.json").read_bytes())
        return self.index["sprites"]

    def texels(self, sprite, margin=0):
        """Builds the sprite's page as the engine does, and cuts the sprite out."""
        page = self.index["pages"][sprite["page"]]
        content = (self.out / page["file"]).read_bytes()
        texture = Image.new("RGBA", (page["width"], page["height"]))
        for x, y, offset, length in page["pictures"]:
            texture.paste(Image.open(io.BytesIO(content[offset : offset + length])).convert("RGBA"), (x, y))
        x, y, width, height = sprite["rect"]
        return np.array(texture.crop((x - margin, y - margin, x + width + margin, y + height + margin)))

    def test_filtering_meets_the_drawings_own_colour_at_its_rim_and_at_a_tiles_edge(self):
        tile = svg('<rect width="40" height="40" fill="#0f0"/>')
        sprites = self.bake({"art/ui/disc.svg": svg(), "art/ui/tile.svg": tile})
        row = self.texels(sprites["ui/disc"])[30]
        self.assertEqual(row[row[:, 3].nonzero()[0][0] - 1].tolist(), [255, 0, 0, 0])
        self.assertTrue((self.texels(sprites["ui/tile"], margin=2) == (0, 255, 0, 255)).all())

    def test_a_silhouette_grows_round_about_the_same_pivot_and_ignores_a_glow(self):
        glow = '<rect width="40" height="40" opacity="0.5"/>'
        sprites = self.bake({"art/hero/head.svg": svg(glow + RED_DISC, 'data-outline="4" data-pivot="20 30"')})
        silhouette = sprites[sprites["hero/head"]["silhouette"]]
        alpha = self.texels(silhouette)[..., 3]
        y, x = (np.indices(alpha.shape) + 0.5) * silhouette["size"][0] / alpha.shape[1]
        from_centre = np.hypot(x - silhouette["pivot"][0], y - (silhouette["pivot"][1] - 10))
        self.assertTrue((alpha[from_centre < 13.3] == 255).all())
        self.assertTrue((alpha[from_centre > 14.7] == 0).all())

    def test_sprites_spill_onto_further_pages_and_never_overlap(self):
        chance = random.Random(1)
        sizes = [{"width": chance.randint(20, 700), "height": chance.randint(20, 700)} for _ in range(48)]
        sprites = self.bake({f"art/tech/{n}.svg": svg(**size) for n, size in enumerate(sizes)})
        self.assertGreater(len(self.index["pages"]), 1)
        self.assertEqual({page["group"] for page in self.index["pages"]}, {"tech"})
        self.assertTrue(all(page["width"] <= 2048 and page["height"] <= 4096 for page in self.index["pages"]))
        for a, b in itertools.combinations(sprites.values(), 2):
            (ax, ay, aw, ah), (bx, by, bw, bh) = a["rect"], b["rect"]
            gap = max(ax - bx - bw, bx - ax - aw, ay - by - bh, by - ay - ah)
            self.assertTrue(a["page"] != b["page"] or gap >= 4, (a, b))

    def test_a_second_bake_follows_changed_and_removed_sources(self):
        self.bake({"art/ui/a.svg": svg(), "art/tech/b.svg": svg(), "data/old.json": "{}"})
        sprites = self.bake({"art/ui/a.svg": svg(width=50), "data/new.json": '{ "name": "Лом" }'})
        self.assertEqual({name: sprite["size"] for name, sprite in sprites.items()}, {"ui/a": [50, 40]})
        self.assertEqual([path.name for path in self.out.glob("sprites/*.page")], ["interface0.page"])
        self.assertEqual([path.read_text("utf-8") for path in self.out.glob("data/*")], ['{"name":"Лом"}'])

    def test_a_fault_names_its_file_and_field(self):
        cases = [
            ("art/ui/a.svg", svg(attributes='data-pivot="3"'), "data-pivot"),
            ("art/ui/a.svg", svg(attributes='data-border="30 0 30 0"'), "data-border"),
            ("art/ui/a.svg", svg(width="100%"), "width"),
            ("art/ui/a.svg", svg(width=1500), "data-scale"),
            ("art/ui/a.svg", "<svg", "line 1"),
            ("data/a.json", '{"price": 1, "price": 2}', "price"),
            ("data/a.json", '{"price": }', "line 1"),
        ]
        for name, text, field in cases:
            with self.subTest(text), self.assertRaisesRegex(ValueError, f"{name}: .*{field}"):
                self.bake({name: text})
