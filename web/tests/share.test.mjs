// Share: the dialog's link opens the same set, its snippet embeds it, and
// its QR code, read off a screenshot by a real decoder (zbarimg), is exactly
// that link, drawn in whole device pixels with its quiet zone on a laptop
// and on a phone.

import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, before, describe, test } from 'node:test';
import { assertPlotIs, DEVICES, launchBrowser, linkFragmentOf, openPage, serve } from './harness.mjs';

let server;
let browser;
let folder;
before(async () => {
  server = await serve();
  browser = await launchBrowser();
  folder = mkdtempSync(join(tmpdir(), 'kurvano-share-'));
});
after(async () => {
  await browser?.close();
  server?.close();
  if (folder) rmSync(folder, { recursive: true, force: true });
});

const ARCH = [{ x: 50, y: 100 }, { x: 133, y: 200 }, { x: 312, y: 150 }];

// What zbarimg reads in a picture: the texts of the codes it finds.
function decoded(png) {
  return execFileSync('zbarimg', ['--raw', '-q', png], { encoding: 'utf8' }).trimEnd();
}

describe('Share', () => {
  for (const device of ['laptop', 'phone']) {
    test(`on a ${device}: the QR code reads as the link, which opens the same set`, async () => {
      const context = await browser.newContext({ ...DEVICES[device] });
      await context.grantPermissions(['clipboard-read', 'clipboard-write'], { origin: server.url });
      const page = await openPage(context, server.url, linkFragmentOf(ARCH, 'neville'));
      await page.locator('#share').click();
      await page.locator('#share-dialog[open][data-drawn="true"]').waitFor();
      const link = await page.locator('#share-link').inputValue();
      assert.equal(await page.locator('#share-file-note').isVisible(), false, 'a served page opens anywhere');
      assert.equal(link, `${server.url}${linkFragmentOf(ARCH, 'neville')}`);

      // Whole device pixels a module, the symbol at least 25 modules wide
      // inside its quiet zone of 4.
      const drawn = await page.locator('#share-code').evaluate((canvas) => ({
        width: canvas.width,
        cssWidth: canvas.getBoundingClientRect().width,
        ratio: window.devicePixelRatio,
      }));
      assert.equal(drawn.cssWidth * drawn.ratio, drawn.width);
      const picture = join(folder, `${device}.png`);
      await page.locator('#share-code').screenshot({ path: picture });
      assert.equal(decoded(picture), link);

      // The snippet embeds the page with the same set.
      const snippet = await page.locator('#share-snippet').inputValue();
      assert.equal(snippet, `<iframe src="${server.url}?embed${linkFragmentOf(ARCH, 'neville').replace('&', '&amp;')}" ` +
        'width="410" height="290" style="border:0" title="Kurvano!"></iframe>');
      await page.locator('#share-copy-link').click();
      await page.locator('#share-status').filter({ hasText: 'Copied.' }).waitFor();
      assert.equal(await page.evaluate(() => navigator.clipboard.readText()), link);
      await page.locator('#share-copy-snippet').click();
      await page.waitForFunction((text) => navigator.clipboard.readText().then((t) => t === text), snippet);
      assert.deepEqual(page.kurvanoErrors, []);

      const opened = await openPage(context, decoded(picture));
      await assertPlotIs(opened, ARCH, { method: 'neville' });
      await context.close();
    });
  }

  test('the code has the modules a decoder needs: its side is the module count and the quiet zone, in whole modules', async () => {
    const context = await browser.newContext({ ...DEVICES.laptop });
    const page = await openPage(context, server.url);
    await page.locator('#share').click();
    await page.locator('#share-dialog[data-drawn="true"]').waitFor();
    const { width, dark } = await page.locator('#share-code').evaluate((canvas) => {
      const data = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
      // The first dark pixel of the top row of modules: the finder's corner.
      let first = -1;
      for (let i = 0; i < canvas.width * canvas.height && first < 0; ++i) if (data[i * 4] === 0) first = i;
      return { width: canvas.width, dark: { x: first % canvas.width, y: Math.floor(first / canvas.width) } };
    });
    // The finder starts after the quiet zone: 4 modules in from each edge,
    // as many pixels down as across.
    assert.equal(dark.x, dark.y);
    const module = dark.x / 4;
    assert.ok(Number.isInteger(module) && module >= 1, `module of ${module} pixels`);
    const modules = width / module - 8;
    assert.ok(Number.isInteger(modules) && modules >= 25 && (modules - 17) % 4 === 0, `${modules} modules`);
    await context.close();
  });
});
