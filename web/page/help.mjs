// The help window as a modal dialog: the Author, Program and Help pages, the
// credits picture and links, and the speed test, whose rows fill in one by
// one as each method's second of the page's clock is over.

import { guarded } from './guard.mjs';

const NOT_TESTED_YET = '???';
const TEST_NOW = 'Test now';
const TESTING = 'TESTING...';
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

export function openHelp() {
  const dialog = $('help');
  if (dialog.open) return;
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
    button.textContent = TESTING;
    dialog.style.cursor = 'wait';
    for (const id of METHOD_ROWS) $(id).textContent = NOT_TESTED_YET;
    for (let method = 0; method < METHOD_ROWS.length; ++method) {
      await painted();
      $(METHOD_ROWS[method]).textContent = String(engine.speedTest(method));
    }
  } finally {
    button.textContent = TEST_NOW;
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
      $('count-lagrange').textContent = `failed: ${error.message ?? error}`;
    });
  $('test-now').addEventListener('click', run);

  dialog.addEventListener('keydown', guarded((event) => {
    const onButton = document.activeElement && document.activeElement.tagName === 'A';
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
