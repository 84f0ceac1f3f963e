import assert from "node:assert/strict";
import { test } from "node:test";
import { newPhone } from "./phone.js";

/** A page of the site without the game, where `openSave()` gives what the game would start with. */
async function openBarePage(t) {
  const phone = await newPhone(t);
  await phone.page.goto(`${phone.site.url}assets/pages/credits.html`);
  await phone.run(async () => {
    const { Save } = await import("../../save.js");
    window.openSave = async () => {
      const save = new Save(() => (save.takenOver = true));
      await save.open();
      return save;
    };
  });
  return phone;
}

const readBack = async () => Object.fromEntries((await openSave()).entries);

test("commits queue up behind one transaction, and a closing page does not wait for it", async (t) => {
  const phone = await openBarePage(t);
  const transactions = await phone.run(async () => {
    const save = await openSave();
    let count = 0;
    const begin = IDBDatabase.prototype.transaction;
    IDBDatabase.prototype.transaction = function (...parameters) {
      count++;
      return begin.apply(this, parameters);
    };
    save.set("Gone", "soon");
    for (let coins = 1; coins <= 100; coins++) {
      save.set("Coins", coins);
      save.commit();
    }
    save.set("Gone", undefined);
    save.set("Health", { float: 72.5 });
    save.flush();
    return count;
  });
  assert.equal(transactions, 2);
  assert.deepEqual(await phone.run(readBack), { Coins: 100, Health: { float: 72.5 } });
});

test("a commit that fails leaves nothing of itself, and is made up for", async (t) => {
  const phone = await openBarePage(t);
  await phone.run(async () => {
    window.save = await openSave();
    window.put = IDBObjectStore.prototype.put;
    IDBObjectStore.prototype.put = function (value, key) {
      if (key === "MagnumBuyed") throw new DOMException("full", "QuotaExceededError");
      return put.call(this, value, key);
    };
    save.set("Coins", 0);
    save.set("MagnumBuyed", 1);
    save.commit();
  });
  await phone.until(() => !save.writable);
  const keysOnDisk = () =>
    new Promise((resolve) => {
      indexedDB.open("deadlift").onsuccess = ({ target }) =>
        (target.result.transaction("progress").objectStore("progress").count().onsuccess = (event) =>
          resolve(event.target.result));
    });
  assert.equal(await phone.run(keysOnDisk), 0);

  await phone.run(() => void (IDBObjectStore.prototype.put = put));
  await phone.until(() => save.writable);
  assert.deepEqual(await phone.run(readBack), { Coins: 0, MagnumBuyed: 1 });
});

test("a page whose save was opened again elsewhere can write no more", async (t) => {
  const phone = await openBarePage(t);
  await phone.run(async () => {
    window.older = await openSave();
    older.set("Coins", 5);
    older.commit();
    await openSave();
    older.set("Coins", 999);
    older.commit();
  });
  await phone.until(() => older.takenOver);
  assert.deepEqual(await phone.run(readBack), { Coins: 5 });
});

test("of two tabs, the older one stops and says why", async (t) => {
  const older = await newPhone(t);
  await older.openMenu();
  await older.setHidden(true);
  await (await older.newTab()).openMenu();
  await older.setHidden(false);
  await older.untilPageSays("open in another tab");
  await older.shot("another-tab");
  assert.deepEqual(older.errors, []);
});
