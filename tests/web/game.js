// What the tests and the benchmark do in the game itself.

/** Writes these keys of the save, before the game is opened. */
export async function startWith(phone, keys) {
  await phone.page.goto(`${phone.site.url}assets/pages/credits.html`);
  await phone.run(async (keys) => {
    const save = new (await import("../../save.js")).Save();
    await save.open();
    for (const [key, value] of Object.entries(keys)) save.set(key, value);
    save.commit();
  }, keys);
  await untilStored(phone, ...Object.entries(keys)[0]);
}

/** Waits until the key is in IndexedDB itself. */
export function untilStored(phone, key, value) {
  const holds = (key, value) =>
    new Promise((resolve) => {
      indexedDB.open("deadlift").onsuccess = ({ target: { result: database } }) => {
        const read = database.transaction("progress").objectStore("progress").get(key);
        read.onsuccess = () => resolve(read.result === value);
        database.close();
      };
    });
  return phone.until(holds, key, value);
}

/** The keys of a save in which the hero holds a loaded automatic gun. */
export function automaticGun(loaded, spare) {
  return {
    StingerSMGBuyed: "StingerSMG",
    StingerSMGEquiped: "StingerSMG",
    "0SavedInventorySlot": "StingerSMG",
    StingerSMGBulletName: "SmgBall",
    StingerSMGBulletCount: loaded,
    SmgBallInventoryEquipedBulletCount: spare,
  };
}

/** From a blank tab, through the menu, until the hero can be played. */
export async function enterGame(phone, query) {
  await phone.openMenu(query);
  await leaveMenu(phone);
}

export async function leaveMenu(phone) {
  await phone.tap("Play");
  await phone.until(() => deadlift.scene() === "Game");
  await phone.play(2);
  await phone.placeOf("WalkRight");
}

/** Holds a walk button until `isThere` holds in the page. */
export async function walk(phone, button, isThere, ...values) {
  await phone.press(button);
  await phone.until(isThere, ...values);
  await phone.release(button);
  await phone.play(0);
}
