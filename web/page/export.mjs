// The page's Export menu: the plot as an SVG picture or a pgfplots figure
// for LaTeX, written by the engine (the same bytes as the window's Export and
// kurvano-render), as a PNG picture at a whole scale ×1 … ×8 (each plot pixel
// a square of N × N device pixels, never smoothed), and a worksheet through
// the browser's print, which a print stylesheet turns into the plot, the
// vertex table and the formula alone (the browser saves that as a PDF). The
// worksheet is filled afresh before every print, Ctrl+P included. Every text
// goes into the page as text.

import { guarded } from './guard.mjs';
import { tr } from './i18n.mjs';
import { applyTexts } from './texts.mjs';

const CONTEXT = 'kurvano::WebExport';
const SHEET = 'kurvano::Worksheet';
const SVG_TYPE = 'image/svg+xml';
export const PNG_SCALES = [1, 2, 3, 4, 5, 6, 7, 8];

function element(tag, attributes = {}, ...children) {
  const made = document.createElement(tag);
  for (const [name, value] of Object.entries(attributes)) made.setAttribute(name, value);
  made.append(...children);
  return made;
}

// Hands the bytes to the browser as a download of the given name.
function download(name, blob) {
  const url = URL.createObjectURL(blob);
  const link = element('a', { href: url, download: name });
  document.body.append(link);
  link.click();
  link.remove();
  setTimeout(() => URL.revokeObjectURL(url), 60_000);
}

// The plot's picture at a whole scale, every pixel a square of scale × scale.
export function scaledPicture(imageData, scale) {
  const source = element('canvas', { width: imageData.width, height: imageData.height });
  source.getContext('2d').putImageData(imageData, 0, 0);
  const target = element('canvas', { width: imageData.width * scale, height: imageData.height * scale });
  const context = target.getContext('2d');
  context.imageSmoothingEnabled = false;
  context.drawImage(source, 0, 0, target.width, target.height);
  return target;
}

// The vertices of the set, from its vertex text (one "X,Y" a line under
// comment lines), in x order as the engine keeps them.
function verticesOf(vertexText) {
  return vertexText
    .split('\n')
    .filter((line) => line && !line.startsWith('#'))
    .map((line) => line.split(','));
}

// The written form of the formula: the last line of the listing.
function writtenFormula(listing) {
  const lines = listing.trimEnd().split('\n');
  return lines[lines.length - 1];
}

// The SVG document as the page's own element (parsed as XML, never as
// markup of the page).
function svgElement(svgText) {
  const parsed = new DOMParser().parseFromString(svgText, SVG_TYPE);
  const root = parsed.documentElement;
  if (root.namespaceURI !== 'http://www.w3.org/2000/svg' || parsed.getElementsByTagName('parsererror').length > 0)
    throw new Error('the engine wrote no well-formed SVG picture');
  const svg = document.importNode(root, true);
  svg.setAttribute('class', 'worksheet-plot');
  svg.removeAttribute('width');
  svg.removeAttribute('height');
  return svg;
}

export function setUpExport({ engine, bar }) {
  const button = element('button', {
    type: 'button',
    id: 'export',
    'aria-haspopup': 'true',
    'aria-expanded': 'false',
    'aria-controls': 'export-menu',
    'data-tr-context': CONTEXT,
    'data-tr': 'Export',
    'data-tr-title': 'Export the plot as a picture, a LaTeX figure or a worksheet (PDF through print)',
  });
  const scale = element('select', { id: 'export-scale' });
  for (const n of PNG_SCALES) scale.append(element('option', { value: String(n) }, `×${n}`));
  const item = (id, text) =>
    element('button', { type: 'button', id, role: 'menuitem', 'data-tr-context': CONTEXT, 'data-tr': text });
  const menu = element(
    'div',
    { id: 'export-menu', role: 'menu', 'data-tr-context': CONTEXT, hidden: '' },
    item('export-svg', 'SVG picture (.svg)'),
    item('export-tikz', 'pgfplots figure for LaTeX (.tex)'),
    item('export-tikz-picture', 'tikzpicture alone, to \\input (.tex)'),
    element(
      'div',
      { class: 'export-png' },
      item('export-png', 'PNG picture (.png)'),
      element('label', {}, element('span', { 'data-tr-context': CONTEXT, 'data-tr': 'Scale' }), scale),
    ),
    item('export-print', 'Worksheet: print or save as PDF…'),
  );
  // The menu lies over the page, outside the scaled window and the bar,
  // below its button.
  bar.insertBefore(button, bar.querySelector('#language-field'));
  document.body.append(menu);

  const worksheet = element('section', { id: 'worksheet', 'aria-hidden': 'true' });
  document.body.append(worksheet);
  applyTexts(menu);
  applyTexts(bar);

  function close() {
    menu.hidden = true;
    button.setAttribute('aria-expanded', 'false');
  }
  function open() {
    const at = button.getBoundingClientRect();
    menu.style.left = `${Math.max(0, Math.min(at.left, window.innerWidth - 240))}px`;
    menu.style.top = `${at.bottom}px`;
    menu.hidden = false;
    button.setAttribute('aria-expanded', 'true');
    menu.querySelector('[role=menuitem]').focus();
  }
  button.addEventListener(
    'click',
    guarded(() => (menu.hidden ? open() : close())),
  );
  menu.addEventListener(
    'keydown',
    guarded((event) => {
      if (event.key !== 'Escape') return;
      event.preventDefault();
      event.stopPropagation();
      close();
      button.focus();
    }),
  );
  // A menu placed for the page as it was closes when the page moves.
  window.addEventListener('resize', guarded(close));
  window.addEventListener('scroll', guarded(close));
  document.addEventListener(
    'pointerdown',
    guarded((event) => {
      if (!menu.contains(event.target) && !button.contains(event.target)) close();
    }),
  );

  const chosen = (handler) =>
    guarded(() => {
      close();
      return handler();
    });
  menu.querySelector('#export-svg').addEventListener(
    'click',
    chosen(() => download('kurvano.svg', new Blob([engine.exportFile('svg')], { type: SVG_TYPE }))),
  );
  menu.querySelector('#export-tikz').addEventListener(
    'click',
    chosen(() => download('kurvano.tex', new Blob([engine.exportFile('tikz')], { type: 'text/x-tex' }))),
  );
  menu.querySelector('#export-tikz-picture').addEventListener(
    'click',
    chosen(() =>
      download('kurvano-picture.tex', new Blob([engine.exportFile('tikz-picture')], { type: 'text/x-tex' })),
    ),
  );
  menu.querySelector('#export-png').addEventListener(
    'click',
    chosen(async () => {
      const n = Number(scale.value);
      const canvas = scaledPicture(engine.imageData(), PNG_SCALES.includes(n) ? n : 1);
      const blob = await new Promise((resolve) => canvas.toBlob(resolve, 'image/png'));
      if (!blob) throw new Error(tr(CONTEXT, 'The browser could not make the PNG picture.'));
      download(n === 1 ? 'kurvano.png' : `kurvano@${n}x.png`, blob);
    }),
  );

  // The worksheet: the plot as the SVG picture, the vertex table and the
  // formula, each text as text.
  function fillWorksheet() {
    const rows = verticesOf(engine.vertexText()).map(([x, y], k) =>
      element('tr', {}, element('td', {}, String(k + 1)), element('td', {}, x), element('td', {}, y)),
    );
    const heading = element(
      'tr',
      {},
      element('th', {}, tr(SHEET, 'Vertex')),
      element('th', {}, 'x'),
      element('th', {}, 'y'),
    );
    const method =
      engine.method() === 0 ? tr(SHEET, "The curve by Lagrange's formula") : tr(SHEET, "The curve by Neville's scheme");
    worksheet.replaceChildren(
      element('h1', {}, 'Kurvano!'),
      element('p', {}, method),
      svgElement(engine.exportFile('svg')),
      element('h2', {}, tr(SHEET, 'Vertices')),
      element('table', {}, element('thead', {}, heading), element('tbody', {}, ...rows)),
      element('h2', {}, tr(SHEET, 'Formula')),
      element('p', { class: 'worksheet-formula' }, writtenFormula(engine.formula('listing'))),
    );
  }
  window.addEventListener('beforeprint', guarded(fillWorksheet));
  menu.querySelector('#export-print').addEventListener(
    'click',
    chosen(() => {
      fillWorksheet();
      window.print();
    }),
  );
  return { fillWorksheet, close };
}
