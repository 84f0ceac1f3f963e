// The surface that the game is drawn on and touched through.

/** Sharp on every phone and tablet but the very densest, whose graphics chips would pay for pixels that nobody sees. */
const MOST_PIXELS = 2560 * 1440;
const PIXELS_IN_A_WHEEL_NOTCH = 100;
const LINES_IN_A_WHEEL_NOTCH = 3;

export const canvas = document.getElementById("canvas");
const stage = document.getElementById("stage");
const safeArea = document.getElementById("safe-area");

export function hasWebGl() {
  const probe = document.createElement("canvas").getContext("webgl");
  probe?.getExtension("WEBGL_lose_context")?.loseContext();
  return Boolean(probe);
}

/** What page.css cannot forbid: menus, Safari's pinch, and its zoom and magnifier under a double tap. */
export function forbidGestures() {
  const forbid = (event) => event.preventDefault();
  for (const type of ["contextmenu", "gesturestart"]) addEventListener(type, forbid);
  for (const type of ["touchstart", "touchend", "wheel"]) stage.addEventListener(type, forbid, { passive: false });
}

/** SDL swallows every key that reaches it, so the browser's own are kept from it. To be called before it starts. */
export function spareShortcuts() {
  addEventListener("keydown", (event) => {
    const isShortcut = event.ctrlKey || event.metaKey || event.altKey || /^(F\d+|Tab|Enter)$/.test(event.key);
    if (isShortcut) event.stopImmediatePropagation();
  });
}

/**
 * Calls `onSize(width, height, left, top, right, bottom, scale)` now and on every change: the size and the safe area's
 * margins in the canvas's pixels, and how many of them make a CSS pixel, which sets how large a finger is.
 */
export function watchSize(onSize) {
  const measure = () => {
    const box = stage.getBoundingClientRect();
    if (box.width < 1 || box.height < 1) return;
    const safe = safeArea.getBoundingClientRect();
    const scale = Math.min(devicePixelRatio, Math.sqrt(MOST_PIXELS / (box.width * box.height)));
    const margins = [safe.left - box.left, safe.top - box.top, box.right - safe.right, box.bottom - safe.bottom];
    const pixels = [box.width, box.height, ...margins].map((length) => Math.round(Math.max(0, length) * scale));
    onSize(...pixels, pixels[1] / box.height);
  };
  const observer = new ResizeObserver(measure);
  observer.observe(stage);
  observer.observe(safeArea);
  // A half turn moves the notch to the other side, and zooming changes the sharpness, with no change of size.
  for (const type of ["resize", "orientationchange"]) addEventListener(type, () => requestAnimationFrame(measure));
  measure();
}

/** Calls `onTouch(finger, phase, x, y)` and `onWheel(notches, x, y)`, with places as shares of the stage's size. */
export function watchPointers(phases, onTouch, onWheel) {
  const place = (event) => {
    const box = stage.getBoundingClientRect();
    return [(event.clientX - box.left) / box.width, (event.clientY - box.top) / box.height];
  };
  // Browsers' own pointer numbers may not fit an int.
  const fingers = new Map();
  let lastFinger = 0;
  const follow = (event, phase) => {
    if (!fingers.has(event.pointerId)) return;
    onTouch(fingers.get(event.pointerId), phase, ...place(event));
    if (phase === phases.Ended || phase === phases.Cancelled) fingers.delete(event.pointerId);
  };

  stage.addEventListener("pointerdown", (event) => {
    if (event.button !== 0) return;
    follow(event, phases.Cancelled);
    fingers.set(event.pointerId, ++lastFinger);
    follow(event, phases.Began);
  });
  addEventListener("pointermove", (event) => follow(event, phases.Moved));
  addEventListener("pointerup", (event) => follow(event, phases.Ended));
  addEventListener("pointercancel", (event) => follow(event, phases.Cancelled));
  stage.addEventListener("wheel", (event) => {
    const notch = event.deltaMode === WheelEvent.DOM_DELTA_PIXEL ? PIXELS_IN_A_WHEEL_NOTCH : LINES_IN_A_WHEEL_NOTCH;
    onWheel(-(event.deltaY || event.deltaX) / notch, ...place(event));
  });
}
