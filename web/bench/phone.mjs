// The page as a phone runs it, in headless chromium: the phone's screen
// (360 x 640 CSS pixels, ratio 3, touch), the processor slowed four times
// (Emulation.setCPUThrottlingRate). Measures one drag frame at Precision 1
// with ten vertices for Lagrange and Neville, and the time to the first plot
// over a slow link (1.6 Mbit/s down, 750 kbit/s up, 150 ms latency, through
// Network.emulateNetworkConditions) with the bytes transferred; and what
// those files come to compressed, as a host that sends gzip would send them.
//
//   node bench/phone.mjs          (after ./scripts/web --build-only)

import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { gzipSync } from 'node:zlib';
import { DEVICES, launchBrowser, serve, webDir } from '../tests/harness.mjs';
import { frameMicros, METHODS, VERTICES } from './frame.mjs';

const CPU_SLOWDOWN = 4;
const LINK = { offline: false, latency: 150, downloadThroughput: 1.6e6 / 8, uploadThroughput: 750e3 / 8 };

async function throttledPage(context) {
  const page = await context.newPage();
  const cdp = await context.newCDPSession(page);
  await cdp.send('Emulation.setCPUThrottlingRate', { rate: CPU_SLOWDOWN });
  return { page, cdp };
}

const server = await serve();
const browser = await launchBrowser();
try {
  const context = await browser.newContext(DEVICES.phone);
  console.log(`The phone (360 x 640, ratio 3), processor ${CPU_SLOWDOWN}x slower`);
  for (const method of METHODS) {
    const { page } = await throttledPage(context);
    await page.goto(`${server.url}#v=${VERTICES}&m=${method}`);
    await page.waitForFunction(() => document.documentElement.dataset.ready === 'true');
    const micros = await frameMicros(page, { frames: 160, repetitions: 5 });
    console.log(`  drag frame, ten vertices, Precision 1, ${method.padEnd(8)} ${micros.toFixed(0).padStart(6)} us`);
    await page.close();
  }

  // The first plot over the slow link, from an empty cache.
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
  const firstPlot = await page.evaluate(() => performance.getEntriesByName('kurvano-first-plot')[0]?.startTime ?? performance.now());
  let gzipped = 0;
  for (const path of files) {
    const name = path === '/' ? 'index.html' : path.slice(1);
    try {
      gzipped += gzipSync(readFileSync(join(webDir, name)), { level: 9 }).length;
    } catch {
      // a file the page asked for and the folder has not
    }
  }
  console.log(`  first plot over 1.6 Mbit/s, 150 ms latency: ${(firstPlot / 1000).toFixed(2)} s`);
  console.log(`  transferred: ${(bytes / 1024).toFixed(0)} KiB in ${files.size} files (gzip would send ${(gzipped / 1024).toFixed(0)} KiB)`);
  await context.close();
} finally {
  await browser.close();
  server.close();
}
