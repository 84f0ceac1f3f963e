"""Turns one SVG into compressed pictures that are ready for an atlas. docs/assets.md describes the attributes."""

import base64
import io
import json
import math
import subprocess
from xml.etree import ElementTree

import numpy as np
from PIL import Image

MARGIN = 2
DEFAULT_SCALE = 1.5
SOLID_ALPHA = 0.6  # What is fainter, such as a glow, casts no silhouette.
SUPERSAMPLING = 3
SOFT_SHARE = 0.4  # A picture with more translucent texels than this would show bands in a palette.
BLEED_COLOURS = 24  # Palette entries kept for the transparent texels around the drawing.
PNGQUANT_GAVE_UP = 99


def bake_picture(source, out):
    """Writes a JSON list: the picture, then its silhouette if it has one, as `atlas.build` takes them."""
    try:
        out.write_text(json.dumps(_bake(source)), encoding="utf-8")
    except (ValueError, ElementTree.ParseError) as error:
        raise ValueError(f"{source}: {error}") from error


def _bake(source):
    root = ElementTree.parse(source).getroot()
    size = [_positive(root, "width"), _positive(root, "height")]
    scale = _positive(root, "data-scale", DEFAULT_SCALE)
    sprite = {"size": size, "pivot": _numbers(root, "data-pivot", 2) or [side / 2 for side in size]}
    if border := _numbers(root, "data-border", 4):
        if min(border) < 0 or border[0] + border[2] > size[0] or border[1] + border[3] > size[1]:
            raise ValueError("data-border: does not fit inside the picture")
        sprite["border"] = border

    width, height = (max(1, round(side * scale)) for side in size)
    texels = _rasterise(source, width, height)
    pictures = [_entry(_compressed(_extruded(texels)), sprite)]
    if "data-outline" in root.attrib:
        pictures.append(_silhouette(texels[..., 3], _positive(root, "data-outline") * scale, sprite))
    return pictures


def _numbers(root, attribute, count):
    if attribute not in root.attrib:
        return None
    try:
        numbers = [float(word.removesuffix("px")) for word in root.get(attribute).split()]
    except ValueError:
        numbers = []
    if len(numbers) != count or not all(map(math.isfinite, numbers)):
        raise ValueError(f"{attribute}: must be {'a number' if count == 1 else f'{count} numbers'}")
    return numbers


def _positive(root, attribute, default=0):
    (number,) = _numbers(root, attribute, 1) or [default]
    if number <= 0:
        raise ValueError(f"{attribute}: must be given, above 0")
    return number


def _rasterise(source, width, height):
    command = ["rsvg-convert", "-w", str(width), "-h", str(height)]
    result = subprocess.run(command, input=source.read_bytes(), capture_output=True, check=False)
    if result.returncode:
        raise ValueError(result.stderr.decode(errors="replace").strip())
    return np.array(Image.open(io.BytesIO(result.stdout)).convert("RGBA"))


def _extruded(texels):
    return np.pad(texels, ((MARGIN, MARGIN), (MARGIN, MARGIN), (0, 0)), mode="edge")


def _entry(image, sprite):
    png = base64.b64encode(_png(image, optimize=True)).decode()
    return {"png": png, "texels": image.size, "margin": MARGIN, "sprite": sprite}


def _png(image, **options):
    stream = io.BytesIO()
    image.save(stream, "PNG", **options)
    return stream.getvalue()


# Compression


def _compressed(texels):
    alpha = texels[..., 3]
    soft = np.count_nonzero((alpha > 0) & (alpha < 250)) > SOFT_SHARE * np.count_nonzero(alpha)
    if quantised := None if soft else _quantised(texels):
        return _with_bled_palette(quantised)
    rim, colours = _rim(texels)
    texels[rim, :3] = colours
    return Image.fromarray(texels)


def _quantised(texels):
    """None if no palette does the picture justice."""
    command = ["pngquant", "--quality=75-100", "--floyd=0.4", "--speed=4", str(256 - BLEED_COLOURS), "-"]
    png = _png(Image.fromarray(texels), compress_level=1)
    result = subprocess.run(command, input=png, capture_output=True, check=False)
    if result.returncode == PNGQUANT_GAVE_UP:
        return None
    if result.returncode:
        raise ValueError(f"pngquant failed: {result.stderr.decode(errors='replace').strip()}")
    return Image.open(io.BytesIO(result.stdout))


def _rim(texels):
    """The transparent texels that touch the drawing, and the colour of what each touches.

    Bilinear filtering mixes their colour into the edge, so left black they would draw a dark fringe.
    """
    height, width = texels.shape[:2]
    padded = np.pad(texels, ((1, 1), (1, 1), (0, 0)))
    shifted = [padded[y : y + height, x : x + width] for y in range(3) for x in range(3)]
    rim = (texels[..., 3] == 0) & np.any([layer[..., 3] for layer in shifted], axis=0)
    around = np.array([layer[rim] for layer in shifted], dtype=float)
    weights = around[..., 3:]
    return rim, ((around[..., :3] * weights).sum(axis=0) / weights.sum(axis=0)).round().astype(np.uint8)


def _with_bled_palette(image):
    """pngquant gives all transparent texels one colour, so the rim gets palette entries of its own afterwards."""
    texels, indices = np.array(image.convert("RGBA")), np.array(image)
    palette = np.zeros((int(indices.max()) + 1, 4), np.uint8)
    palette[indices] = texels
    rim, colours = _rim(texels)
    if rim.any():
        few = Image.fromarray(colours[np.newaxis]).quantize(BLEED_COLOURS)
        indices[rim] = len(palette) + np.array(few)[0]
        added = np.array(few.getpalette(), np.uint8).reshape(-1, 3)[:BLEED_COLOURS]
        palette = np.vstack([palette, np.pad(added, ((0, 0), (0, 1)))])
    return _paletted(indices, palette)


def _paletted(indices, palette):
    image = Image.fromarray(indices)
    image.putpalette(palette[:, :3].tobytes())
    image.info["transparency"] = palette[:, 3].tobytes()
    return image


# Silhouettes


def _silhouette(alpha, radius, sprite):
    """The solid part grown by `radius` texels, in white, on a canvas that is larger by as much all round."""
    room = math.ceil(radius) + 1
    canvas = Image.fromarray(np.pad(alpha, room + MARGIN))
    fine = canvas.resize([side * SUPERSAMPLING for side in canvas.size], Image.BILINEAR)
    reach = radius * SUPERSAMPLING
    distance = _distance_to(np.array(fine) > 255 * SOLID_ALPHA, math.ceil(reach) + 1)
    coverage = Image.fromarray((255 * np.clip(reach + 1 - distance, 0, 1)).astype(np.uint8)).reduce(SUPERSAMPLING)

    whites = np.array([(255, 255, 255, 17 * level) for level in range(16)], np.uint8)
    levels = (np.array(coverage) / 17).round().astype(np.uint8)
    grown = [room * side / texels for side, texels in zip(sprite["size"], alpha.shape[::-1])]
    placement = {
        "size": [round(side + 2 * more, 3) for side, more in zip(sprite["size"], grown)],
        "pivot": [round(point + more, 3) for point, more in zip(sprite["pivot"], grown)],
    }
    return _entry(_paletted(levels, whites), placement)


def _distance_to(solid, limit):
    """Euclidean, and exact up to `limit`. That much of the canvas's edge must be empty, since it wraps round."""
    squared = np.where(solid, np.float32(0), np.float32(np.inf))
    for axis in (0, 1):
        nearest = squared.copy()
        for step in range(-limit, limit + 1):
            np.minimum(nearest, np.roll(squared, step, axis) + step * step, out=nearest)
        squared = nearest
    return np.sqrt(squared)
