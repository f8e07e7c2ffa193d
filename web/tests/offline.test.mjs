// The served page offline: after one visit its service worker keeps the
// page's files, so that a reload with the network gone shows the page and
// it works; a new build on the host (any file changed) is a new version
// whose cache replaces the old one. The folder is a copy, so that the test
// can change it; the page is on a loopback port, where a browser allows a
// service worker without HTTPS.

import assert from 'node:assert/strict';
import { appendFileSync, cpSync, mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, before, describe, test } from 'node:test';
import { writeServiceWorker } from '../pack/offline.mjs';
import { assertPlotIs, canvasPixels, launch, plotPointOnScreen, renderedPixels, serve, START_SET, webDir } from './harness.mjs';

let folder;
before(() => {
  folder = mkdtempSync(join(tmpdir(), 'kurvano-host-'));
  cpSync(webDir, folder, { recursive: true });
});
after(() => rmSync(folder, { recursive: true, force: true }));

// A fresh browser profile with the page open and its worker in control.
async function visit(url) {
  const browser = await launch();
  const page = await browser.context.newPage();
  const errors = [];
  page.on('pageerror', (error) => errors.push(error));
  await page.goto(url);
  await page.waitForFunction(() => document.documentElement.dataset.ready === 'true');
  await page.evaluate(() => navigator.serviceWorker.ready);
  await page.waitForFunction(() => navigator.serviceWorker.controller !== null);
  return { browser, page, errors };
}

const cacheNames = (page) => page.evaluate(() => caches.keys());

// Until the page's origin holds just these caches, or ten seconds passed.
async function untilCachesAre(page, names) {
  for (let tries = 0; tries < 100; ++tries) {
    if (JSON.stringify(await cacheNames(page)) === JSON.stringify(names)) return;
    await new Promise((ok) => setTimeout(ok, 100));
  }
}

describe('offline', () => {
  test('the web app manifest names the page, its icons and a standalone display', () => {
    const manifest = JSON.parse(readFileSync(join(webDir, 'manifest.webmanifest'), 'utf8'));
    assert.equal(manifest.name, 'Kurvano!');
    assert.equal(manifest.display, 'standalone');
    assert.match(manifest.theme_color, /^#[0-9a-f]{6}$/);
    for (const icon of manifest.icons) readFileSync(join(webDir, icon.src)); // each is there
    assert.ok(manifest.icons.some((icon) => icon.type === 'image/png' && parseInt(icon.sizes, 10) >= 192));
    assert.match(readFileSync(join(webDir, 'index.html'), 'utf8'), /<link rel="manifest" href="manifest.webmanifest">/);
  });

  test('after one visit a reload without the network shows the page, and it works', async () => {
    const server = await serve({ dir: folder });
    const { browser, page, errors } = await visit(server.url);
    try {
      // Every file of the folder is kept, whatever modules the page has.
      const kept = await page.evaluate(async () => {
        const cache = await caches.open((await caches.keys())[0]);
        return (await cache.keys()).map((request) => new URL(request.url).pathname.slice(1));
      });
      for (const name of ['index.html', 'kurvano.mjs', 'kurvano-engine.wasm', 'lang-de.json', 'manifest.webmanifest'])
        assert.ok(kept.includes(name), `${name} is kept`);

      server.close();
      await browser.context.setOffline(true);
      await page.reload();
      await page.waitForFunction(() => document.documentElement.dataset.ready === 'true');
      assert.ok((await canvasPixels(page)).equals(renderedPixels([]).rgba), 'the start-up picture');
      const from = await plotPointOnScreen(page, 264, 190);
      const to = await plotPointOnScreen(page, 250, 250);
      await page.mouse.move(from.x, from.y);
      await page.mouse.down();
      await page.mouse.move(to.x, to.y);
      await page.mouse.up();
      await assertPlotIs(page, START_SET.map((v) => (v.x === 264 ? { x: 250, y: 250 } : v)));
      // An address with a query is the same page, offline too.
      await page.goto(`${server.url}index.html?from=home-screen`);
      await page.waitForFunction(() => document.documentElement.dataset.ready === 'true');
      await page.locator('#language').selectOption('pl');
      await page.waitForFunction(() => document.documentElement.lang === 'pl');
      assert.deepEqual(errors, []);
    } finally {
      await browser.close();
      server.close();
    }
  });

  test('a new build on the host replaces the cache of the old one', async () => {
    const first = writeServiceWorker(folder);
    const server = await serve({ dir: folder });
    const { browser, page, errors } = await visit(server.url);
    try {
      assert.deepEqual(await cacheNames(page), [`kurvano-${first.version}`]);

      // Any changed file is a new version: here the style sheet.
      appendFileSync(join(folder, 'kurvano.css'), '\n/* a new build */\n');
      const second = writeServiceWorker(folder);
      assert.notEqual(second.version, first.version);
      await page.evaluate(async () => (await navigator.serviceWorker.getRegistration()).update());
      await untilCachesAre(page, [`kurvano-${second.version}`]);
      assert.deepEqual(await cacheNames(page), [`kurvano-${second.version}`]);

      await page.reload();
      await page.waitForFunction(() => document.documentElement.dataset.ready === 'true');
      const css = await page.evaluate(async () => (await fetch('kurvano.css')).text());
      assert.match(css, /a new build/);
      assert.deepEqual(errors, []);
    } finally {
      await browser.close();
      server.close();
    }
  });
});
