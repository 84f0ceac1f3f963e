"""Lays the baked pictures out on texture pages.

`sprites/index.json`:

    { "pages": [ {"file": "sprites/zombies0.page", "width": 2048, "height": 1210,
                  "pictures": [[x, y, offset, length], ...]} ],
      "sprites": { "zombies/cop/head": {"page": 0, "rect": [x, y, width, height], "size": [64, 70], "pivot": [30, 62],
                                        "border": [left, top, right, bottom],
                                        "silhouette": "zombies/cop/head#silhouette"} } }

A page file is a run of PNGs, each with a palette of its own or in RGBA. To build the texture, start from transparent
texels, decode the `length` bytes at each `offset` and copy the result, unblended, to `x`, `y`. Alpha is straight.

`rect` is in texels of the page, from its top left. Its PNG reaches 2 texels further on every side, repeating the edge,
so texture coordinates may run right to the rectangle's edges under bilinear filtering.

`size`, `pivot` (from the top left, y down) and `border` are in the SVG's pixels, 80 to a unit, and need not be whole.
`border` and `silhouette` are there only where the SVG asks for them. A silhouette is a white sprite like any other,
larger than its owner and on the same page, whose pivot lies on the same point of the drawing.
"""

import base64
import json
from collections import defaultdict

PAGE_SIDE = 2048
MARGIN = 2

# Folders that are drawn together share their pages. Any other folder is a group of its own.
GROUPS = {
    "hero": ("hero", "weapons"),
    "interface": ("ui", "effects", "ammo", "armors", "grenades", "consumables", "buffs", "pickups"),
}


class Page:
    """Fills up from the top. The skyline lists (x, y) where the lower edge of what is taken steps to a new depth."""

    def __init__(self):
        self.skyline = [(0, 0)]
        self.placed = []

    def place(self, pictures):
        """Takes a sprite's pictures side by side, or one under the other. False if there is no room."""
        widths, heights = zip(*(picture["texels"] for picture in pictures))
        in_a_row = sum(widths) <= PAGE_SIDE
        corner = self._reserve(sum(widths), max(heights)) if in_a_row else self._reserve(max(widths), sum(heights))
        if corner is None:
            return False
        x, y = corner
        for picture, width, height in zip(pictures, widths, heights):
            self.placed.append((x, y, picture))
            x, y = (x + width, y) if in_a_row else (x, y + height)
        return True

    def _reserve(self, width, height):
        corners = [(self._depth(x, x + width), x) for x, _ in self.skyline if x + width <= PAGE_SIDE]
        y, x = min(corners)
        if y + height > PAGE_SIDE:
            return None
        right = x + width
        before = [step for step in self.skyline if step[0] < x]
        after = [step for step in self.skyline if step[0] > right]
        self.skyline = [*before, (x, y + height), (right, self._depth(right, right + 1)), *after]
        return x, y

    def _depth(self, left, right):
        depth = 0
        for x, y in self.skyline:
            if x >= right:
                break
            depth = y if x <= left else max(depth, y)
        return depth


def build(baked):
    """Turns {sprite name: what `bake_picture` wrote} into {file name: content}."""
    groups = defaultdict(list)
    for name, content in baked.items():
        groups[_group_of(name)].append(_named(name, json.loads(content)))

    index, files = {"pages": [], "sprites": {}}, {}
    for group, sprites in sorted(groups.items()):
        for number, page in enumerate(_lay_out(sprites)):
            file = f"sprites/{group}{number}.page"
            files[file] = _add_page(index, file, page)
    files["sprites/index.json"] = json.dumps(index, ensure_ascii=False, separators=(",", ":")).encode()
    return files


def _group_of(name):
    folder = name.split("/")[0]
    return next((group for group, folders in GROUPS.items() if folder in folders), folder)


def _named(name, pictures):
    pictures[0]["name"] = name
    if len(pictures) > 1:
        pictures[1]["name"] = pictures[0]["sprite"]["silhouette"] = f"{name}#silhouette"
    return pictures


def _lay_out(sprites):
    pages = []
    for pictures in sorted(sprites, key=lambda pictures: pictures[-1]["texels"][::-1], reverse=True):
        if any(page.place(pictures) for page in pages):
            continue
        pages.append(Page())
        if not pages[-1].place(pictures):
            raise ValueError(f"art/{pictures[0]['name']}.svg: data-outline: no page holds picture and silhouette")
    return pages


def _add_page(index, file, page):
    content = bytearray()
    entry = {"file": file, "width": 0, "height": 0, "pictures": []}
    for x, y, picture in page.placed:
        png, (width, height) = base64.b64decode(picture["png"]), picture["texels"]
        entry["pictures"].append([x, y, len(content), len(png)])
        entry["width"], entry["height"] = max(entry["width"], x + width), max(entry["height"], y + height)
        content += png
        rect = [x + MARGIN, y + MARGIN, width - 2 * MARGIN, height - 2 * MARGIN]
        index["sprites"][picture["name"]] = {"page": len(index["pages"]), "rect": rect, **picture["sprite"]}
    index["pages"].append(entry)
    return bytes(content)
