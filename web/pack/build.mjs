// The built folder's last step (scripts/web): the npm packages the page
// imports, its service worker, from the folder's files, and the single-file
// page beside it.
//   node web/pack/build.mjs FOLDER

import { writeServiceWorker } from './offline.mjs';
import { packSingleFile } from './single-file.mjs';
import { writeVendorModules } from './vendor.mjs';

const folder = process.argv[2];
if (!folder) {
  console.error('usage: node web/pack/build.mjs FOLDER');
  process.exit(2);
}
await writeVendorModules(folder);
const { version, files } = writeServiceWorker(folder);
console.log(`web: sw.js keeps ${files.length} files, version ${version}`);
const single = await packSingleFile(folder);
console.log(`web: ${single.name}, ${Math.round(single.bytes / 1024)} KiB`);
