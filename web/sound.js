/** Keeps the game's audio context running whenever the browser allows it and the game is not paused. */
export class Sound {
  #context = null;
  #paused = false;

  constructor() {
    // Browsers differ in which of these lets a page make sound, and a phone call can take the right away again.
    for (const gesture of ["pointerdown", "pointerup", "touchend", "keydown"])
      addEventListener(gesture, () => this.#update(), { capture: true });
  }

  adopt(context) {
    this.#context = context;
  }

  setPaused(paused) {
    if (paused === this.#paused) return;
    this.#paused = paused;
    this.#update();
  }

  #update() {
    const change = this.#paused ? this.#context?.suspend() : this.#context?.resume();
    change?.catch(() => {}); // with no sound device the game plays in silence
  }
}
