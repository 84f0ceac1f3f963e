"""Lays the baked pictures out on texture pages.

`sprites/index.json`:

    { "pages": [ {"file": "sprites/zombies0.page", "group": "zombies", "width": 2048, "height": 1210,
                  "pictures": [[x, y, offset, length], ...]} ],
      "sprites": { "zombies/cop/head": {"page": 0, "rect": [x, y, width, height], "size": [64, 70], "pivot": [30, 62],
                                        "border": [left, top, right, bottom],
                                        "silhouette": "zombies/cop/head#silhouette"} } }

A page's `group` is the top folder of its sprites, or the name in `GROUPS` of the folders that share it. A scene
asks for its pictures by these names, so that only their pages stay on the graphics device.

A page file is a run of PNGs, each with a palette of its own or in RGBA. To build the texture, decode the `length`
bytes at each `offset` and copy the result, unblended, to `x`, `y`. Alpha is straight.

`rect` is in texels of the page, from its top left. Its PNG reaches 2 texels further on every side, repeating the edge,
so texture coordinates may run right to the rectangle's edges under bilinear filtering.

`size`, `pivot` (from the top left, y down) and `border` are in the SVG's pixels, 80 to a unit, and need not be whole.
`border` and `silhouette` are there only where the SVG asks for them. A silhouette is a white sprite like any other,
larger than its owner and on the same page, whose pivot lies on the same point of the drawing.
"""

import base64
import json
from collections import defaultdict

# A page is cut down to what it holds. It may be tall enough for all the zombies, which have to share a texture to be
# drawn in one batch.
PAGE_WIDTH, PAGE_HEIGHT = 2048, 4096

# Folders that are drawn together share their pages. Any other folder is a group of its own.
GROUPS = {
    "hero": ("hero", "weapons"),
    "interface": ("ui", "effects", "ammo", "armors", "grenades", "consumables", "buffs", "pickups"),
}


class Page:
    """Keeps its free room as all the largest rectangles (top, left, bottom, right) that fit; they overlap."""

    def __init__(self):
        self.free = [(0, 0, PAGE_HEIGHT, PAGE_WIDTH)]
        self.placed = []

    def place(self, pictures):
        """Takes all of a sprite's pictures, each as near the top as it goes, or none of them."""
        free, placed = self.free, []
        for picture in pictures:
            width, height = picture["texels"]
            corners = [(y, x) for y, x, bottom, right in free if x + width <= right and y + height <= bottom]
            if not corners:
                return False
            y, x = min(corners)
            free = _without(free, y, x, y + height, x + width)
            placed.append((x, y, picture))
        self.free = free
        self.placed += placed
        return True


def _without(free, top, left, bottom, right):
    untouched, pieces = [], set()
    for t, l, b, r in free:
        if top >= b or bottom <= t or left >= r or right <= l:
            untouched.append((t, l, b, r))
        else:
            pieces |= {(t, l, top, r), (bottom, l, b, r), (t, l, b, left), (t, right, b, r)}
    pieces = [(t, l, b, r) for t, l, b, r in pieces if t < b and l < r]
    return untouched + [piece for piece in pieces if not any(_inside(piece, other) for other in untouched + pieces)]


def _inside(a, b):
    return b[0] <= a[0] and b[1] <= a[1] and a[2] <= b[2] and a[3] <= b[3] and a != b


def build(baked):
    """Turns {sprite name: what `bake_picture` wrote} into {file name: content}."""
    groups = defaultdict(list)
    for name, content in baked.items():
        groups[_group_of(name)].append(_named(name, json.loads(content)))

    index, files = {"pages": [], "sprites": {}}, {}
    for group, sprites in sorted(groups.items()):
        for number, page in enumerate(_lay_out(sprites)):
            file = f"sprites/{group}{number}.page"
            files[file] = _add_page(index, file, group, page)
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
            name, (width, height) = pictures[0]["name"], pictures[0]["texels"]
            raise ValueError(f"art/{name}.svg: data-scale: {width}x{height} texels are too many for a page")
    return pages


def _add_page(index, file, group, page):
    content = bytearray()
    entry = {"file": file, "group": group, "width": 0, "height": 0, "pictures": []}
    for x, y, picture in page.placed:
        png, (width, height) = base64.b64decode(picture["png"]), picture["texels"]
        entry["pictures"].append([x, y, len(content), len(png)])
        entry["width"], entry["height"] = max(entry["width"], x + width), max(entry["height"], y + height)
        content += png
        margin = picture["margin"]
        rect = [x + margin, y + margin, width - 2 * margin, height - 2 * margin]
        index["sprites"][picture["name"]] = {"page": len(index["pages"]), "rect": rect, **picture["sprite"]}
    index["pages"].append(entry)
    return bytes(content)
