// The game's own work for a frame, in a fight with 20 zombies on a CPU that is slowed four times. See docs/web.md.

import { availableParallelism, loadavg } from "node:os";
import { automaticGun, enterGame, startWith } from "./game.js";
import { newPhone } from "./phone.js";

const SLOWDOWN = Number(process.argv[2] ?? 4);
const ZOMBIES = 20;
const STRONG_ARMOR = { ExoArmorBuyed: "ExoArmor", ExoArmorEquiped: "ExoArmor" };
const WARM_UP_FRAMES = 120;
const FRAMES = 300;

/** Without these the page's clock is too coarse. */
const ISOLATION = { "Cross-Origin-Opener-Policy": "same-origin", "Cross-Origin-Embedder-Policy": "require-corp" };

/**
 * From now on the game sees a display of 60 Hz, however slowly it really runs, and each frame is timed. Nothing is
 * painted: the imitated graphics chip would compete for the CPU. Each zombie that dies is replaced.
 */
function startTheFight(zombies) {
  let spawned = 0;
  const now = performance.now.bind(performance);
  const request = requestAnimationFrame;
  let gameClock = now();
  window.frameTimes = [];
  window.painting = false;
  performance.now = () => gameClock;
  for (const name of ["clear", "drawArrays"]) {
    const call = WebGLRenderingContext.prototype[name];
    WebGLRenderingContext.prototype[name] = function (...parameters) {
      if (painting) call.apply(this, parameters);
    };
  }
  window.requestAnimationFrame = (callback) =>
    request((time) => {
      for (; spawned < zombies + Number(deadlift.saved("KillCount")); spawned++)
        deadlift.spawn("Zombies/casual", 5 + 0.3 * (spawned % zombies));
      gameClock += 1000 / 60;
      const began = now();
      callback(time);
      frameTimes.push(now() - began);
    });
}

/** Also gives the CPU time that scripts have had so far, which leaves out waiting for a core. */
async function reachFrame(phone, count) {
  // In the page, because every question from here would add to the slowed thread's work.
  const frame = await phone.run(async (count) => {
    while (frameTimes.length < count) await new Promise((resolve) => setTimeout(resolve, 100));
    return frameTimes.length;
  }, count);
  const { metrics } = await phone.devTools.send("Performance.getMetrics");
  return { frame, cpuMs: metrics.find((metric) => metric.name === "ScriptDuration").value * 1000 };
}

const endings = [];
try {
  const phone = await newPhone({ after: (ending) => endings.push(ending) }, { headers: ISOLATION });
  await startWith(phone, { ...automaticGun(1000, 1000), ...STRONG_ARMOR });
  await enterGame(phone, "?inspect&debug");
  await phone.press("Fire");
  await phone.devTools.send("Emulation.setCPUThrottlingRate", { rate: SLOWDOWN });

  await phone.run(startTheFight, ZOMBIES);
  await phone.devTools.send("Performance.enable", { timeDomain: "threadTicks" });
  const start = await reachFrame(phone, WARM_UP_FRAMES);
  const end = await reachFrame(phone, start.frame + FRAMES);
  const times = await phone.run((from, to) => frameTimes.slice(from, to), start.frame, start.frame + FRAMES);
  await phone.run(() => (painting = true));
  const load = loadavg()[0];
  await phone.play(0.05);
  await phone.shot("bench");

  times.sort((a, b) => a - b);
  const rounded = (value) => Number(value.toFixed(2));
  console.log(JSON.stringify({
    slowdown: SLOWDOWN,
    frame_ms: rounded(times.reduce((sum, time) => sum + time) / FRAMES),
    frame_median_ms: rounded(times[FRAMES >> 1]),
    frame_p95_ms: rounded(times[Math.floor(FRAMES * 0.95)]),
    frame_cpu_ms: rounded((end.cpuMs - start.cpuMs) / (end.frame - start.frame)),
    kills: Number(await phone.run(() => deadlift.saved("KillCount"))),
    hero_health: await phone.run(() => deadlift.text("Health")),
    machine_load: rounded(load),
    cores: availableParallelism(),
  }));
  if (phone.errors.length > 0) throw new Error(phone.errors.join("\n"));
} finally {
  for (const ending of endings) await ending();
}
