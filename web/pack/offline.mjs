// The service worker of the built folder: web/page/sw.js with the list of
// the folder's files to keep and a version that is a digest of them, so
// that any change of any file (a module another part of the page added
// included) makes a new worker, and with it a new cache.

import { createHash } from 'node:crypto';
import { readFileSync, readdirSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { fileURLToPath } from 'node:url';

// Not kept: the worker itself, and the single file, which needs no worker.
export function keptFiles(folder, skip) {
  return readdirSync(folder, { withFileTypes: true })
    .filter((entry) => entry.isFile() && !skip.includes(entry.name))
    .map((entry) => entry.name)
    .sort();
}

export function writeServiceWorker(folder, { skip = ['kurvano.html'] } = {}) {
  const names = keptFiles(folder, ['sw.js', ...skip]);
  const digest = createHash('sha256');
  for (const name of names) digest.update(`${name}\0`).update(readFileSync(join(folder, name))).update('\0');
  const version = digest.digest('hex').slice(0, 16);
  const worker = readFileSync(fileURLToPath(new URL('../page/sw.js', import.meta.url)), 'utf8');
  // './' is the folder's address itself, which a host answers with index.html.
  const files = ['./', ...names];
  writeFileSync(join(folder, 'sw.js'), `const VERSION = '${version}';\nconst FILES = ${JSON.stringify(files)};\n\n${worker}`);
  return { version, files };
}
