// The classroom in real browsers: several chromium pages join the teacher's
// program by its classroom link (the program itself serves the page, on
// loopback), follow a scripted sequence of the teacher's changes made with
// the keyboard on the real window, and end with the teacher's exact set; one
// leaves follow, edits its own copy and comes back; one hands its set in,
// and the teacher's window shows it. The page also runs under the server's
// Content-Security-Policy without a violation.

import assert from 'node:assert/strict';
import { existsSync } from 'node:fs';
import { after, before, describe, test } from 'node:test';
import { program, startTeacher } from './classroom-teacher.mjs';
import { launch } from './harness.mjs';

// The set a page shows, in the link form of its address.
const shownSet = (page) => page.evaluate(() => location.hash);
const linkOf = (vertices, method = 'lagrange') => `#v=${vertices.join(';')}&m=${method}`;

async function waitForSet(page, expected) {
  await page.waitForFunction((want) => location.hash === want, expected, { timeout: 15000 }).catch(() => {});
  assert.equal(await shownSet(page), expected);
}

describe('the classroom', { skip: !existsSync(program) && `no program at ${program}` }, () => {
  let teacher;
  let browser;
  const violations = [];

  before(async () => {
    teacher = await startTeacher('classroom', ['50,100', '133,200', '312,150']);
    browser = await launch();
  });
  after(async () => {
    await browser?.close();
    await teacher?.stop();
  });

  async function join() {
    const page = await browser.context.newPage();
    page.on('console', (message) => {
      if (/Content.Security.Policy/i.test(message.text())) violations.push(message.text());
    });
    // No copy of another page's work stands in the way.
    await page.addInitScript(() => localStorage.clear());
    await page.addInitScript(() => {
      document.addEventListener('securitypolicyviolation', (event) => {
        console.error(`Content-Security-Policy violation: ${event.violatedDirective} ${event.blockedURI}`);
      });
    });
    const errors = [];
    page.on('pageerror', (error) => errors.push(error));
    page.kurvanoErrors = errors;
    await page.goto(teacher.link);
    await page.waitForFunction(() => document.documentElement.dataset.ready === 'true');
    return page;
  }

  test('pages that join follow every change of the teacher and end with the exact set', async () => {
    const pages = [];
    for (let i = 0; i < 4; ++i) pages.push(await join());
    for (const page of pages) {
      await waitForSet(page, linkOf(['50,100', '133,200', '312,150']));
      assert.match(await page.locator('#classroom-status').textContent(), /Following/);
    }
    // The teacher's changes with the plot's keys: Shift+Tab to the plot,
    // which selects the first vertex; Ctrl+Right the next one; each arrow
    // press is one change.
    const steps = [
      { keys: 'shift+Tab shift+Right', set: ['60,100', '133,200', '312,150'] },
      { keys: 'shift+Down', set: ['60,110', '133,200', '312,150'] },
      { keys: 'ctrl+Right shift+Up Right', set: ['60,110', '134,190', '312,150'] },
      { keys: 'ctrl+z', set: ['60,110', '133,190', '312,150'] },
      { keys: 'Delete', set: ['60,110', '312,150'] },
      { keys: 'ctrl+z', set: ['60,110', '133,190', '312,150'] },
      { keys: 'alt+n', set: ['60,110', '133,190', '312,150'], method: 'neville' },
    ];
    for (const step of steps) {
      await teacher.send(`key ${step.keys}`);
      const expected = linkOf(step.set, step.method);
      for (const page of pages) await waitForSet(page, expected);
    }
    // The teacher's own window shows that very set.
    await teacher.send('expect --method neville 60,110 133,190 312,150');
    for (const page of pages) assert.deepEqual(page.kurvanoErrors, []);
    for (const page of pages) await page.close();
  });

  test('a page that leaves follow keeps its own copy, and comes back to the teacher', async () => {
    const page = await join();
    await waitForSet(page, linkOf(['60,110', '133,190', '312,150'], 'neville'));
    await page.click('#classroom-follow');
    assert.match(await page.locator('#classroom-status').textContent(), /own copy/);
    // Its own edit: the plot's keys on the page (the focus selects the
    // first vertex).
    await page.focus('#plot');
    await page.keyboard.press('Shift+ArrowUp');
    await waitForSet(page, linkOf(['60,100', '133,190', '312,150'], 'neville'));
    // The teacher goes on; the copy stays.
    // (Shift+Tab from the method selector, where Alt+N left the focus, to
    // the plot, which keeps its selection: the second vertex.)
    await teacher.send('key shift+Tab shift+Right');
    await page.waitForTimeout(500);
    assert.equal(await shownSet(page), linkOf(['60,100', '133,190', '312,150'], 'neville'));
    // Back to follow: the teacher's set as it is now.
    await page.click('#classroom-follow');
    await waitForSet(page, linkOf(['60,110', '143,190', '312,150'], 'neville'));
    assert.match(await page.locator('#classroom-status').textContent(), /Following/);
    await page.close();
  });

  test('a hand-in reaches the teacher', async () => {
    const page = await join();
    await page.click('#classroom-follow');
    await page.focus('#plot');
    await page.keyboard.press('Shift+ArrowDown');
    // The name field takes no more than 40 characters.
    await page.fill('#classroom-name', 'x'.repeat(60));
    assert.equal((await page.inputValue('#classroom-name')).length, 40);
    await page.fill('#classroom-name', 'Ann <b>B</b>');
    await page.click('#classroom-hand-in');
    await page.waitForFunction(() => /^Handed in:/.test(document.getElementById('classroom-result').textContent));
    await teacher.send('title Share with the class: 1 handed in');
    await page.close();
  });

  test('a link with a wrong code follows nothing and says so', async () => {
    const page = await browser.context.newPage();
    await page.addInitScript(() => localStorage.clear());
    await page.goto(teacher.link.replace(/class=\w+/, 'class=WRONG1'));
    await page.waitForFunction(() => document.documentElement.dataset.ready === 'true');
    await page.waitForFunction(() => /cannot be reached/.test(document.getElementById('classroom-status').textContent), null, {
      timeout: 15000,
    });
  });

  test('the page runs under the server\'s Content-Security-Policy', () => {
    assert.deepEqual(violations, []);
  });
});
