// The page as a phone runs it, in headless chromium: the phone's screen
// (360 x 640 CSS pixels, ratio 3, touch), the processor slowed four times
// (Emulation.setCPUThrottlingRate). Measures one drag frame at Precision 1
// with ten vertices for Lagrange and Neville (the best of three rounds), and
// the time to the first plot over a slow link (1.6 Mbit/s down, 750 kbit/s
// up, 150 ms latency, through Network.emulateNetworkConditions) from an empty
// cache, with the bytes transferred (the middle one of three loads): once
// with the files compressed, as a host sends them, and once as they lie in
// the folder.
//
// With --reference DIR, a second built folder (another version's
// build/web, say) is measured in the same run, round by round beside this
// one, so that both figures see the same machine and the same load.
//
//   node bench/phone.mjs [--reference DIR]     (after ./scripts/web --build-only)

import { statSync } from 'node:fs';
import { join } from 'node:path';
import { DEVICES, launchBrowser, serve, webDir } from '../tests/harness.mjs';
import { frameMicros, METHODS, VERTICES } from './frame.mjs';

const CPU_SLOWDOWN = 4;
const LINK = { offline: false, latency: 150, downloadThroughput: 1.6e6 / 8, uploadThroughput: 750e3 / 8 };
const ROUNDS = 3;

const args = process.argv.slice(2);
const editions = [{ name: 'this build', dir: webDir }];
for (let i = 0; i < args.length; ++i) {
  if (args[i] === '--reference' && i + 1 < args.length) editions.push({ name: 'reference', dir: args[++i] });
  else if (args[i].startsWith('--reference=')) editions.push({ name: 'reference', dir: args[i].slice(12) });
  else {
    console.error(`phone.mjs: unknown argument ${args[i]} (--reference DIR)`);
    process.exit(2);
  }
}

async function throttledPage(context) {
  const page = await context.newPage();
  const cdp = await context.newCDPSession(page);
  await cdp.send('Emulation.setCPUThrottlingRate', { rate: CPU_SLOWDOWN });
  return { page, cdp };
}

// The first plot over the slow link from an empty cache: seconds, bytes as
// sent, and the files with their sizes in the folder.
async function firstPlot(context, edition, server) {
  const { page, cdp } = await throttledPage(context);
  await cdp.send('Network.enable');
  await cdp.send('Network.setCacheDisabled', { cacheDisabled: true });
  await cdp.send('Network.emulateNetworkConditions', LINK);
  let bytes = 0;
  const files = new Set();
  cdp.on('Network.loadingFinished', (event) => (bytes += event.encodedDataLength));
  cdp.on('Network.responseReceived', (event) => files.add(new URL(event.response.url).pathname));
  await page.goto(server.url);
  await page.waitForFunction(() => document.documentElement.dataset.ready === 'true', null, { timeout: 120000 });
  const ms = await page.evaluate(
    () => performance.getEntriesByName('kurvano-first-plot')[0]?.startTime ?? performance.now(),
  );
  // What else the page fetches by itself soon after (the favicon, say)
  // counts with the bytes, not with the time.
  await page.waitForTimeout(500);
  let folderBytes = 0;
  for (const path of files) {
    try {
      folderBytes += statSync(join(edition.dir, path === '/' ? 'index.html' : path.slice(1))).size;
    } catch {
      // a file the page asked for and the folder has not
    }
  }
  await page.close();
  return { seconds: ms / 1000, bytes, files: files.size, folderBytes };
}

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

const browser = await launchBrowser();
const servers = [];
try {
  for (const edition of editions) {
    edition.compressed = await serve({ dir: edition.dir, compress: true });
    edition.plain = await serve({ dir: edition.dir });
    servers.push(edition.compressed, edition.plain);
    edition.frames = Object.fromEntries(METHODS.map((m) => [m, Infinity]));
    edition.loads = { compressed: [], plain: [] };
  }
  // No service worker: the first plot is measured over the link, from an
  // empty cache, as a first visit sees it.
  const context = await browser.newContext({ ...DEVICES.phone, serviceWorkers: 'block' });
  for (let round = 0; round < ROUNDS; ++round) {
    for (const edition of editions) {
      for (const method of METHODS) {
        const { page } = await throttledPage(context);
        await page.goto(`${edition.plain.url}#v=${VERTICES}&m=${method}`);
        await page.waitForFunction(() => document.documentElement.dataset.ready === 'true');
        const micros = await frameMicros(page, { frames: 160, repetitions: 5 });
        edition.frames[method] = Math.min(edition.frames[method], micros);
        await page.close();
      }
      for (const form of ['compressed', 'plain']) edition.loads[form].push(await firstPlot(context, edition, edition[form]));
    }
  }
  await context.close();

  const column = (text) => String(text).padStart(14);
  const row = (caption, figure) => console.log(`  ${caption.padEnd(44)}${editions.map((e) => column(figure(e))).join('')}`);
  const load = (edition, form) => {
    const seconds = median(edition.loads[form].map((l) => l.seconds));
    return edition.loads[form].find((l) => l.seconds === seconds);
  };
  const kib = (bytes) => `${(bytes / 1024).toFixed(0)} KiB`;
  console.log(`The phone (360 x 640, ratio 3), processor ${CPU_SLOWDOWN}x slower`);
  row('', (e) => e.name);
  for (const method of METHODS)
    row(`drag frame, ten vertices, Precision 1, ${method}`, (e) => `${(e.frames[method] / 1000).toFixed(2)} ms`);
  for (const [form, caption] of [
    ['compressed', 'files compressed'],
    ['plain', 'files as they are'],
  ]) {
    row(`first plot, 1.6 Mbit/s, 150 ms, ${caption}`, (e) => `${load(e, form).seconds.toFixed(2)} s`);
    row(`  transferred`, (e) => kib(load(e, form).bytes));
  }
  row('files fetched', (e) => load(e, 'compressed').files);
  row('their size in the folder', (e) => kib(load(e, 'compressed').folderBytes));
} finally {
  await browser.close();
  for (const server of servers) server.close();
}
