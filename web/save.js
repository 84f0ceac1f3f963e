// Saved progress in IndexedDB. StoreBackendWeb.cpp is the other side.

const DATABASE = "deadlift";
const PROGRESS = "progress";
/** One empty record for each time that the game was opened, numbered from 0. The latest visit owns the save. */
const VISITS = "visits";
const RETRY_MS = 2000;
/** Between transactions. A running timer commits in every frame, and keeping up with it would take a third of each. */
const REST_MS = 250;

export class Save {
  /** A value is a whole number, a string or `{float}`. */
  entries = new Map();

  #onTakenOver;
  #database = null;
  /** Null unless this page has read the save and owns it. Only then may it write. */
  #visit = null;
  #changed = new Set();
  #inFlight = 0;
  #failing = false;

  /** `onTakenOver` is called when the game turns out to have been opened again elsewhere. */
  constructor(onTakenOver) {
    this.#onTakenOver = onTakenOver;
  }

  get writable() {
    return this.#visit !== null && !this.#failing;
  }

  /** Reads the save and takes it over. Where the browser refuses, it is empty and never writable. */
  async open() {
    try {
      await this.#connect();
      const transaction = this.#database.transaction([PROGRESS, VISITS], "readwrite");
      const keys = transaction.objectStore(PROGRESS).getAllKeys();
      const values = transaction.objectStore(PROGRESS).getAll();
      const visits = transaction.objectStore(VISITS).count();
      transaction.oncomplete = () => (this.#visit = visits.result);
      visits.onsuccess = () => {
        this.entries = new Map(keys.result.map((key, index) => [key, values.result[index]]));
        transaction.objectStore(VISITS).add(null, visits.result);
      };
      await completion(transaction);
    } catch (failure) {
      console.warn(`The browser refuses storage: ${failure}`);
    }
  }

  /** `undefined` deletes the key. */
  set(key, value) {
    if (value === undefined) this.entries.delete(key);
    else this.entries.set(key, value);
    this.#changed.add(key);
  }

  /** Writes what was set in one transaction, after the one that is under way. */
  commit() {
    if (this.#inFlight === 0) this.flush();
  }

  /** The same without waiting, for a page that may be about to close. The browser keeps transactions in order. */
  flush() {
    if (this.writable && this.#changed.size > 0) this.#write();
  }

  /** Finds out now, and not at the next commit, whether the save was taken over. */
  checkOwnership() {
    if (this.writable) this.#write();
  }

  async #connect() {
    const request = indexedDB.open(DATABASE, 1);
    request.onupgradeneeded = () => [PROGRESS, VISITS].forEach((name) => request.result.createObjectStore(name));
    this.#database?.close();
    this.#database = await new Promise((resolve, reject) => {
      request.onsuccess = () => resolve(request.result);
      request.onerror = () => reject(request.error);
    });
  }

  async #write({ afresh = false } = {}) {
    this.#inFlight++;
    try {
      if (afresh) await this.#connect();
      await this.#transact(afresh);
      if (afresh) this.#failing = false;
    } catch (failure) {
      this.#fail(failure, afresh);
    }
    await new Promise((resolve) => setTimeout(resolve, REST_MS));
    this.#inFlight--;
    this.commit();
  }

  #transact(afresh) {
    const transaction = this.#database.transaction([PROGRESS, VISITS], "readwrite");
    try {
      // Adding the next visit fails if there has been one, and undoes the rest. Reading it would need an answer before
      // the writes could follow, which a closing page does not live to get.
      transaction.objectStore(VISITS).add(null, this.#visit + 1);
      transaction.objectStore(VISITS).delete(this.#visit + 1);

      const progress = transaction.objectStore(PROGRESS);
      if (afresh) progress.clear();
      for (const key of afresh ? this.entries.keys() : this.#changed) {
        if (this.entries.has(key)) progress.put(this.entries.get(key), key);
        else progress.delete(key);
      }
    } catch (failure) {
      transaction.abort();
      throw failure;
    }
    this.#changed.clear();
    transaction.commit?.();
    return completion(transaction);
  }

  #fail(failure, wasRetry) {
    if (failure?.name === "ConstraintError") {
      this.#visit = null;
      this.#onTakenOver();
    } else if (wasRetry || !this.#failing) {
      // The connection may be gone, and the data with it.
      this.#failing = true;
      setTimeout(() => this.#write({ afresh: true }), RETRY_MS);
    }
  }
}

function completion(transaction) {
  return new Promise((resolve, reject) => {
    let firstError;
    transaction.addEventListener("error", (event) => (firstError ??= event.target.error));
    transaction.addEventListener("complete", resolve);
    transaction.addEventListener("abort", () => reject(firstError ?? transaction.error));
  });
}
