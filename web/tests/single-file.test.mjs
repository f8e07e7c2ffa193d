// The single-file page (kurvano.html) opened from a folder, as a teacher
// opens it from a USB stick: a copy alone in a temporary folder, loaded from
// file://. Everything works there, and not one request leaves the page.

import assert from 'node:assert/strict';
import { copyFileSync, mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { pathToFileURL } from 'node:url';
import { after, before, describe, test } from 'node:test';
import {
  assertPlotIs,
  canvasPixels,
  launch,
  plotPointOnScreen,
  renderedPixels,
  RECOVERY_KEY,
  START_SET,
  webDir,
} from './harness.mjs';

let browser;
let folder;
let address;
before(async () => {
  folder = mkdtempSync(join(tmpdir(), 'kurvano-stick-'));
  copyFileSync(join(webDir, 'kurvano.html'), join(folder, 'kurvano.html'));
  address = pathToFileURL(join(folder, 'kurvano.html')).href;
  browser = await launch();
});
after(async () => {
  await browser?.close();
  if (folder) rmSync(folder, { recursive: true, force: true });
});

async function streamText(stream) {
  const chunks = [];
  for await (const chunk of stream) chunks.push(chunk);
  return Buffer.concat(chunks).toString('utf8');
}

// The page from the folder, with every request it makes after its own
// document (a picture from data or a blob is no request that leaves it).
async function openSingleFile() {
  const page = await browser.context.newPage();
  const requests = [];
  const errors = [];
  page.on('request', (request) => {
    const url = request.url();
    if (url !== address && !url.startsWith('data:') && !url.startsWith('blob:')) requests.push(url);
  });
  page.on('pageerror', (error) => errors.push(error));
  await page.addInitScript((key) => localStorage.removeItem(key), RECOVERY_KEY);
  await page.goto(address);
  await page.waitForFunction(() => document.documentElement.dataset.ready === 'true');
  return { page, requests, errors };
}

describe('the single file from a folder', () => {
  test('is one file that names nothing beside it', () => {
    const html = readFileSync(join(webDir, 'kurvano.html'), 'utf8');
    const markup = html.replace(/<(script|style)\b[^>]*>[\s\S]*?<\/\1>/g, '');
    // No module, style sheet, script or picture is loaded from beside it.
    assert.doesNotMatch(markup, /<script[^>]*\ssrc=/);
    assert.doesNotMatch(markup, /<link[^>]*rel="(stylesheet|modulepreload|preload|manifest)"/);
    for (const [, name] of markup.matchAll(/\s(?:src|href|data-src)="([^"]*)"/g))
      assert.match(name, /^(data:|mailto:|https:)/, `${name} would be loaded from beside the file`);
  });

  test('draws the start-up picture, drags, opens the help and runs the speed test, in German as well', async () => {
    const { page, requests, errors } = await openSingleFile();
    assert.ok((await canvasPixels(page)).equals(renderedPixels([]).rgba), 'the start-up picture');

    const from = await plotPointOnScreen(page, 133, 80);
    const to = await plotPointOnScreen(page, 140, 120);
    await page.mouse.move(from.x, from.y);
    await page.mouse.down();
    await page.mouse.move(to.x, to.y);
    await page.mouse.up();
    const moved = START_SET.map((v) => (v.x === 133 ? { x: 140, y: 120 } : v));
    await assertPlotIs(page, moved);
    assert.equal(await page.evaluate(() => location.hash), '#v=30,189;140,120;264,190;285,165;380,200&m=lagrange');

    await page.keyboard.press('F1');
    await page.locator('#help[open]').waitFor();
    await page.waitForFunction(() => {
      const img = document.getElementById('author-picture');
      return img.complete && img.naturalWidth > 0;
    }, null, { timeout: 10000 });
    await page.keyboard.press('Alt+p');
    await page.keyboard.press('Enter');
    await page.waitForFunction(() => document.getElementById('test-now').textContent === 'Test now' &&
      document.getElementById('count-newton').textContent !== '???', null, { timeout: 20000 });
    for (const count of await page.locator('#speed-test output').allTextContents()) assert.match(count, /^[1-9][0-9]*$/);
    await page.keyboard.press('Escape');

    // Share draws its code from the encoder bundled inside.
    await page.locator('#share').click();
    await page.locator('#share-dialog[data-drawn="true"]').waitFor();
    assert.equal(await page.locator('#share-link').inputValue(), `${address}#v=30,189;140,120;264,190;285,165;380,200&m=lagrange`);
    assert.equal(await page.locator('#share-file-note').isVisible(), true);
    await page.keyboard.press('Escape');

    // The language tables travel inside the file too.
    await page.locator('#language').selectOption('de');
    await page.waitForFunction(() => document.getElementById('open').textContent === 'Öffnen…');

    assert.deepEqual(requests, [], 'requests that left the page');
    assert.deepEqual(errors, []);
    await page.close();
  });

  test('saves the set as a vertex file and opens one', async () => {
    const { page, requests, errors } = await openSingleFile();
    const download = page.waitForEvent('download');
    await page.keyboard.press('Control+s');
    assert.equal(await streamText(await (await download).createReadStream()),
      '# Kurvano! vertex set: one X,Y a line\n30,189\n133,80\n264,190\n285,165\n380,200\n');

    await page.locator('#file-chooser').setInputFiles({ name: 'arch.kurvano', mimeType: 'text/plain', buffer: Buffer.from('60,250\n205,40\n350,250\n') });
    await page.waitForFunction(() => location.hash.startsWith('#v=60,250'));
    await assertPlotIs(page, [{ x: 60, y: 250 }, { x: 205, y: 40 }, { x: 350, y: 250 }]);

    // A refused file says why and changes nothing.
    await page.locator('#file-chooser').setInputFiles({ name: 'bad.kurvano', mimeType: 'text/plain', buffer: Buffer.from('60,250\nhello\n') });
    await page.locator('#message[open]').waitFor();
    assert.match(await page.locator('#message-text').textContent(), /2: 'hello'/);
    await page.locator('#message button').click();
    await assertPlotIs(page, [{ x: 60, y: 250 }, { x: 205, y: 40 }, { x: 350, y: 250 }]);

    assert.deepEqual(requests, [], 'requests that left the page');
    assert.deepEqual(errors, []);
    await page.close();
  });
});
