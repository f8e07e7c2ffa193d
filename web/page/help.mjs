// The help window as a modal dialog: the Author, Program, Help and Keys
// pages, the credits picture and links, and the speed test, whose rows fill
// in one by one as each method's second of the page's clock is over. It
// closes by its close button, Esc, Space or a press outside it.

import { guarded } from './guard.mjs';
import { tr } from './i18n.mjs';

const WINDOW = 'kurvano::TForm2';
const PAGE = 'kurvano::WebPage';
const NOT_TESTED_YET = '???';
const TEST_NOW = () => tr(WINDOW, 'Test now');
const TESTING = () => tr(WINDOW, 'TESTING...');

// The window's usage note, with the page's lines for a finger and a pen;
// '' is an empty line.
const USAGE_NOTE = [
  '',
  [WINDOW, 'You can use mouse:'],
  '',
  [WINDOW, 'Left button - add/move vertex'],
  [WINDOW, 'Right button - remove vertex'],
  '',
  [PAGE, 'You can use a finger or a pen:'],
  '',
  [PAGE, 'Touch - add/move vertex (the nearest one within reach)'],
  [PAGE, 'Long press - remove vertex'],
  '',
  [WINDOW, "sorry, but it's all :("],
];
// The window's keys page, without its command line, which a page has not.
const KEYS_NOTE = [
  '',
  [WINDOW, 'Ctrl+Z - undo,  Ctrl+Shift+Z or Ctrl+Y - redo'],
  [WINDOW, 'Ctrl+S - save,  Ctrl+Shift+S - save as'],
  [WINDOW, 'Ctrl+O - open a vertex file (or drop one here)'],
  [WINDOW, 'Ctrl+C - copy picture and vertices,  Ctrl+V - paste'],
  [WINDOW, 'Tab onto the plot, then:'],
  [WINDOW, 'Ctrl+Left/Right - select a vertex,  Delete - remove it'],
  [WINDOW, 'arrows - move it,  Shift+arrows - move it by 10'],
  [WINDOW, 'Insert - add a vertex'],
];
const noteText = (lines) => lines.map((line) => (line === '' ? '' : tr(...line))).join('\n');

// The help's texts that are not fixed in the page: the notes and the test
// button, in the current language.
export function showHelpTexts() {
  $('usage-note').textContent = noteText(USAGE_NOTE);
  $('keys-note').textContent = noteText(KEYS_NOTE);
  if (!testing) $('test-now').textContent = TEST_NOW();
}
const METHOD_ROWS = ['count-lagrange', 'count-neville', 'count-newton'];

const $ = (id) => document.getElementById(id);
let testing = false;

function selectTab(tab) {
  for (const t of document.querySelectorAll('#help-tabs [role="tab"]')) {
    const selected = t === tab;
    t.setAttribute('aria-selected', String(selected));
    t.tabIndex = selected ? 0 : -1;
    $(t.getAttribute('aria-controls')).hidden = !selected;
  }
}

// The help window's pictures, which the first plot does not wait for: asked
// for once the plot is shown, or when the window opens before that.
export function loadHelpPictures() {
  for (const img of document.querySelectorAll('#help img[data-src]')) {
    img.src = img.dataset.src;
    delete img.dataset.src;
  }
}

export function openHelp() {
  const dialog = $('help');
  if (dialog.open) return;
  loadHelpPictures();
  selectTab($('tab-author'));
  dialog.showModal();
  $('tab-author').focus();
}

// Lets the page paint what changed before the next measurement blocks it.
const painted = () => new Promise((resolve) => requestAnimationFrame(() => setTimeout(resolve, 0)));

async function runSpeedTest(engine) {
  if (testing) return;
  testing = true;
  const button = $('test-now');
  const dialog = $('help');
  try {
    button.textContent = TESTING();
    dialog.style.cursor = 'wait';
    for (const id of METHOD_ROWS) $(id).textContent = NOT_TESTED_YET;
    for (let method = 0; method < METHOD_ROWS.length; ++method) {
      await painted();
      $(METHOD_ROWS[method]).textContent = String(engine.speedTest(method));
    }
  } finally {
    button.textContent = TEST_NOW();
    dialog.style.cursor = '';
    testing = false;
  }
}

export function setUpHelp(engine) {
  const dialog = $('help');
  const tabs = [...document.querySelectorAll('#help-tabs [role="tab"]')];
  for (const tab of tabs) tab.addEventListener('click', guarded(() => selectTab(tab)));
  const run = () =>
    runSpeedTest(engine).catch((error) => {
      console.error(error);
      $('count-lagrange').textContent = tr(PAGE, 'failed: %1', error.message ?? error);
    });
  $('test-now').addEventListener('click', run);
  $('help-close').addEventListener(
    'click',
    guarded(() => {
      if (!testing) dialog.close();
    }),
  );
  // A press on the backdrop, outside the dialog's box, closes it.
  dialog.addEventListener(
    'click',
    guarded((event) => {
      if (event.target !== dialog || testing) return;
      const box = dialog.getBoundingClientRect();
      const inside =
        event.clientX >= box.left && event.clientX < box.right && event.clientY >= box.top && event.clientY < box.bottom;
      if (!inside) dialog.close();
    }),
  );

  dialog.addEventListener('keydown', guarded((event) => {
    const onButton = document.activeElement && document.activeElement.tagName === 'A';
    if (event.key === ' ' && document.activeElement === $('help-close')) return;
    if (event.key === 'Escape' || (event.key === ' ' && !onButton)) {
      // The window closes and the key goes no further (Space would press
      // "Test now" after the window has gone).
      event.preventDefault();
      event.stopPropagation();
      if (!testing) dialog.close();
      return;
    }
    if (event.key === 'Enter' && !$('page-program').hidden && document.activeElement.tagName !== 'A') {
      event.preventDefault();
      run();
      return;
    }
    if (event.altKey) {
      const tab = tabs.find((t) => t.dataset.accel === event.key.toLowerCase());
      if (tab) {
        event.preventDefault();
        selectTab(tab);
        tab.focus();
      }
    }
    if (event.key === 'ArrowRight' || event.key === 'ArrowLeft') {
      const at = tabs.indexOf(document.activeElement);
      if (at >= 0) {
        const next = tabs[(at + (event.key === 'ArrowRight' ? 1 : tabs.length - 1)) % tabs.length];
        event.preventDefault();
        selectTab(next);
        next.focus();
      }
    }
  }));
  // A cancel (Esc) while the test runs waits for it.
  dialog.addEventListener('cancel', (event) => {
    if (testing) event.preventDefault();
  });
}
