// Share: a dialog with the link of the set on screen, the snippet that puts
// the page with that set into a course page, and the link as a QR code large
// enough for the phones in a room to read it off a projector. The code comes
// from the npm encoder that the build bundles beside the page (qrcode.mjs),
// fetched when the dialog first opens: the first plot does not wait for it.
// Every text is set as text.

import { guarded } from './guard.mjs';
import { tr } from './i18n.mjs';
import { applyTexts } from './texts.mjs';

const SHARE = 'kurvano::WebShare';
// A code's quiet zone, in modules, and its smallest width (version 2).
export const QUIET_ZONE = 4;
const SMALLEST_MODULES = 25;

// The page's address without its query and fragment: the served page's, or
// the single file's on this computer.
const pageAddress = () => location.href.split('#')[0].split('?')[0];

export function shareLink(engine) {
  return pageAddress() + engine.linkFragment();
}

export function embedSnippet(engine) {
  const address = `${pageAddress()}?embed${engine.linkFragment()}`;
  const quoted = address.replace(/&/g, '&amp;').replace(/"/g, '&quot;');
  return `<iframe src="${quoted}" width="410" height="290" style="border:0" title="Kurvano!"></iframe>`;
}

// The code's modules: the encoder picks the smallest version the text fits,
// but never one narrower than 25 modules, at error correction level M.
function qrModules(qrcode, text) {
  let code = qrcode(0, 'M');
  code.addData(text, 'Byte');
  code.make();
  if (code.getModuleCount() < SMALLEST_MODULES) {
    code = qrcode(2, 'M');
    code.addData(text, 'Byte');
    code.make();
  }
  return code;
}

// Draws the code with its quiet zone into canvas, each module a square of
// whole device pixels, as large as fits cssWidth CSS pixels.
export async function drawQrCode(canvas, text, cssWidth) {
  const { default: qrcode } = await import('./qrcode.mjs');
  const code = qrModules(qrcode, text);
  const count = code.getModuleCount();
  const ratio = window.devicePixelRatio || 1;
  const side = count + 2 * QUIET_ZONE;
  const module = Math.max(1, Math.floor((cssWidth * ratio) / side));
  canvas.width = canvas.height = side * module;
  canvas.style.width = canvas.style.height = `${(side * module) / ratio}px`;
  const context = canvas.getContext('2d');
  context.fillStyle = '#fff';
  context.fillRect(0, 0, canvas.width, canvas.height);
  context.fillStyle = '#000';
  for (let row = 0; row < count; ++row)
    for (let column = 0; column < count; ++column)
      if (code.isDark(row, column))
        context.fillRect((column + QUIET_ZONE) * module, (row + QUIET_ZONE) * module, module, module);
  return { modules: count, modulePixels: module };
}

function element(tag, attributes = {}, children = []) {
  const e = document.createElement(tag);
  for (const [name, value] of Object.entries(attributes)) e.setAttribute(name, value);
  e.append(...children);
  return e;
}

function buildDialog() {
  const dialog = element('dialog', { id: 'share-dialog', 'aria-labelledby': 'share-title', 'data-tr-context': SHARE }, [
    element('h2', { id: 'share-title', 'data-tr': 'Share the vertex set' }),
    element('label', { for: 'share-link', 'data-tr': 'Link' }),
    element('div', { class: 'share-row' }, [
      element('input', { id: 'share-link', type: 'text', readonly: '' }),
      element('button', { type: 'button', id: 'share-copy-link', 'data-tr': 'Copy link' }),
    ]),
    element('label', { for: 'share-snippet', 'data-tr': 'For a course page' }),
    element('div', { class: 'share-row' }, [
      element('textarea', { id: 'share-snippet', rows: '3', readonly: '' }),
      element('button', { type: 'button', id: 'share-copy-snippet', 'data-tr': 'Copy snippet' }),
    ]),
    element('p', { id: 'share-file-note', 'data-tr': 'This page was opened from a file: its link opens the set on this computer only.' }),
    element('canvas', { id: 'share-code', role: 'img', 'data-tr-aria-label': 'The link as a QR code' }),
    element('p', { id: 'share-status', role: 'status' }),
    element('form', { method: 'dialog' }, [element('button', { value: 'close', 'data-tr': 'Close' })]),
  ]);
  document.body.append(dialog);
  return dialog;
}

// button: the page's Share button.
export function setUpShare(button, { engine }) {
  let dialog = null;
  const $ = (id) => document.getElementById(id);

  async function copy(text) {
    try {
      await navigator.clipboard.writeText(text);
      $('share-status').textContent = tr(SHARE, 'Copied.');
    } catch {
      $('share-status').textContent = tr(SHARE, 'The browser does not let the page copy here: select the text and copy it.');
    }
  }

  button.addEventListener(
    'click',
    guarded(async () => {
      if (!dialog) {
        dialog = buildDialog();
        $('share-copy-link').addEventListener('click', guarded(() => copy($('share-link').value)));
        $('share-copy-snippet').addEventListener('click', guarded(() => copy($('share-snippet').value)));
      }
      delete dialog.dataset.drawn;
      applyTexts(dialog);
      const link = shareLink(engine);
      $('share-link').value = link;
      $('share-snippet').value = embedSnippet(engine);
      $('share-status').textContent = '';
      // A phone cannot open a file on this computer: the single file says so.
      $('share-file-note').hidden = location.protocol !== 'file:';
      dialog.showModal();
      // As wide as the dialog allows: the back of a room must read it.
      const room = Math.min(window.innerWidth - 64, window.innerHeight - 240, 720);
      await drawQrCode($('share-code'), link, Math.max(160, room));
      dialog.dataset.drawn = 'true';
    }),
  );
}
