// The vertex lines a student types, pastes from a spreadsheet or saves by
// hand reach the page's plot as they reach the window's: two whole numbers
// separated by a comma, a semicolon, spaces or a tab, optionally in
// parentheses; a line that is no pair is refused with its number and what
// was expected.

import assert from 'node:assert/strict';
import { after, before, describe, test } from 'node:test';
import { canvasPixels, DEVICES, differingPixels, launchBrowser, renderedPixels, serve } from './harness.mjs';

let server;
let browser;
let page;
before(async () => {
  server = await serve();
  browser = await launchBrowser();
  const context = await browser.newContext(DEVICES.laptop);
  page = await context.newPage();
  await page.goto(server.url);
  await page.waitForFunction(() => document.documentElement.dataset.ready === 'true');
});
after(async () => {
  await browser?.close();
  server?.close();
});

const SET = [
  { x: 60, y: 200 },
  { x: 150, y: 90 },
  { x: 300, y: 160 },
];

async function assertPlotIs(vertices) {
  const expected = renderedPixels(vertices);
  const diff = differingPixels(await canvasPixels(page), expected.rgba, 410);
  assert.deepEqual(diff.slice(0, 8), [], `${diff.length} pixels differ from kurvano-render's picture`);
}

async function paste(text) {
  await page.evaluate((t) => {
    const data = new DataTransfer();
    data.setData('text/plain', t);
    document.dispatchEvent(new ClipboardEvent('paste', { clipboardData: data, bubbles: true }));
  }, text);
}

async function open(text) {
  await page.locator('#file-chooser').setInputFiles({ name: 'set.kurvano', mimeType: 'text/plain', buffer: Buffer.from(text) });
}

async function dismissedMessage() {
  await page.locator('#message[open]').waitFor();
  const text = await page.locator('#message-text').textContent();
  await page.locator('#message button').click();
  return text;
}

// Each form, every line of the set written in it.
const FORMS = {
  'comma': (v) => `${v.x},${v.y}`,
  'comma and space': (v) => `${v.x}, ${v.y}`,
  'semicolon': (v) => `${v.x};${v.y}`,
  'spaces': (v) => `${v.x}   ${v.y}`,
  'tab (a spreadsheet)': (v) => `${v.x}\t${v.y}`,
  'parentheses': (v) => `(${v.x}, ${v.y})`,
  'parentheses and semicolon, padded': (v) => `  ( ${v.x} ; ${v.y} )  `,
};

describe('vertex lines in every accepted form', () => {
  for (const [name, write] of Object.entries(FORMS)) {
    for (const [how, take] of [
      ['paste', paste],
      ['open', open],
    ]) {
      test(`${how}: ${name}`, async () => {
        // Another set first, so that the one taken shows.
        await paste('100,100\n200,100\n');
        await take(`\n${SET.map(write).join('\r\n')}\n\n`);
        await page.waitForFunction(() => location.hash.startsWith('#v=60,200;150,90;300,160'));
        await assertPlotIs(SET);
      });
    }
  }
});

describe('a line that is no pair', () => {
  const REFUSED = ['100,200\n150\n', '100,200\n1,2,3\n', '100,200\n(150,90\n', '100,200\n150,,90\n'];
  for (const text of REFUSED) {
    test(JSON.stringify(text), async () => {
      const before = await page.evaluate(() => location.hash);
      await paste(text);
      const message = await dismissedMessage();
      assert.match(message, /line 2: .*expected two whole numbers such as 50,100/);
      assert.equal(await page.evaluate(() => location.hash), before, 'the set on screen stays');
    });
  }
});
