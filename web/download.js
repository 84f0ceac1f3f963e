// files.json gives each file's size, which a compressing server does not tell, and a hash for its address, so that a
// cache never mixes the files of two versions.

/** Fetches the program and its assets. The result's `start(settings)` runs it and gives its functions. */
export async function download(onProgress) {
  const listing = await (await request("files.json", { cache: "no-cache" })).json();
  const address = (name) => `./${name}?${listing[name].hash}`;
  const total = listing["deadlift.wasm"].size + listing["deadlift.data"].size;
  const abort = new AbortController();
  let received = 0;

  async function read(name) {
    const bytes = new Uint8Array(listing[name].size);
    const reader = (await request(address(name), { signal: abort.signal })).body.getReader();
    let filled = 0;
    for (let chunk; (chunk = (await reader.read()).value); filled += chunk.length) {
      if (filled + chunk.length > bytes.length) throw new Error(`${name} is too long`);
      bytes.set(chunk, filled);
      received += chunk.length;
      if (!abort.signal.aborted) onProgress(received, total);
    }
    if (filled < bytes.length) throw new Error(`${name} is cut short`);
    return bytes.buffer;
  }

  try {
    const [script, wasmBinary, assets] = await Promise.all([
      import(address("deadlift.js")),
      read("deadlift.wasm"),
      read("deadlift.data"),
    ]);
    return { start: (settings) => script.default({ ...settings, wasmBinary, getPreloadedPackage: () => assets }) };
  } finally {
    abort.abort();
  }
}

async function request(address, options) {
  const response = await fetch(address, options);
  if (!response.ok) throw new Error(`the server answered ${response.status}`);
  return response;
}
