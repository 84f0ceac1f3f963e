// Downloads the game, starts it and passes on what the browser does to it. HostWeb.cpp is the other side.

import * as curtain from "./curtain.js";
import { download } from "./download.js";
import { Save } from "./save.js";
import { Sound } from "./sound.js";
import { canvas, forbidGestures, hasWebGl, spareShortcuts, watchPointers, watchSize } from "./stage.js";

/** How long a browser gets to give a lost WebGL context back. */
const CONTEXT_PATIENCE_MS = 4000;

const query = new URLSearchParams(location.search);
const upright = matchMedia("(orientation: portrait)");
const sound = new Sound();
const save = new Save(() => stop("The game is open in another tab", "Your progress goes on there.", "Play here"));

/** Set while the game runs. */
let game = null;
let stopped = false;
let leaving = false;
let contextLost = false;

function updatePause() {
  document.getElementById("upright").hidden = !upright.matches || !game || stopped;
  const paused = document.hidden || leaving || upright.matches || contextLost || stopped;
  game?.setInBackground(paused);
  sound.setPaused(paused);
  if (paused) save.flush();
}

/** Ends the game for good. The first reason given is the one that stays on screen. */
function stop(heading, detail, action = "Try again") {
  if (stopped) return;
  stopped = true;
  curtain.showMessage(heading, detail, action);
  updatePause();
}

/** The game's memory cannot be trusted any more, so it is not even asked to save. */
function crash(reason) {
  game = null;
  stop("The game has stopped", String(reason), "Start again");
}

function watchContext() {
  let patience;
  canvas.addEventListener("webglcontextlost", (event) => {
    event.preventDefault(); // or it is never given back
    contextLost = true;
    updatePause();
    if (stopped) return;
    const explain = (action) => curtain.showMessage("One moment", "The browser has taken the picture away.", action);
    explain();
    patience = setTimeout(() => stopped || explain("Start again"), CONTEXT_PATIENCE_MS);
  });
  canvas.addEventListener("webglcontextrestored", () => {
    clearTimeout(patience);
    if (stopped) return;
    contextLost = false;
    game.restoreGraphics();
    updatePause();
    if (!stopped) curtain.lift();
  });
}

function watchVisibility() {
  const setLeaving = (value) => {
    leaving = value;
    updatePause();
  };
  addEventListener("pagehide", () => setLeaving(true));
  addEventListener("pageshow", () => setLeaving(false));
  upright.addEventListener("change", updatePause);
  document.addEventListener("visibilitychange", () => {
    updatePause();
    if (!document.hidden) save.checkOwnership();
  });
}

async function start() {
  forbidGestures();
  spareShortcuts();
  if (!window.WebAssembly) return stop("This browser cannot run the game", "It needs WebAssembly.");
  if (!hasWebGl()) return stop("This browser cannot draw the game", "It needs WebGL, which is missing or switched off.");

  let files;
  try {
    files = await download(curtain.showProgress);
  } catch (failure) {
    return stop("The game could not be downloaded", `Check your connection. (${failure.message})`);
  }
  await save.open();

  let lastError = "";
  const program = await files.start({
    canvas,
    arguments: query.has("debug") ? ["--debug"] : [],
    page: { save, sound, crash },
    printErr(line) {
      lastError = line;
      console.error(line);
    },
    onAbort: crash,
  });
  if (!program.isRunning()) crash(lastError);
  if (stopped) return;
  game = program;
  addEventListener("error", (event) => event.filename.includes("deadlift.") && crash(event.message));
  watchSize((...size) => game?.resize(...size));
  watchPointers(program.TouchPhase, (...touch) => game?.touch(...touch), (...turn) => game?.wheel(...turn));
  watchContext();
  watchVisibility();
  updatePause();
  curtain.lift();
  if (query.has("inspect")) window.deadlift = program;
}

start().catch(crash);
