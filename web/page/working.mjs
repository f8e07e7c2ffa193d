// The Working panel: how the methods arrive at the curve, live. The formula
// in its three forms (expanded, Lagrange's sum, Newton's form) set as
// fractions, each with a button that copies its LaTeX; the divided
// differences; Neville's tableau and the Lagrange basis at the column under
// the pointer (or a typed one), the tableau's last entry marked on the plot;
// the overlays, the orientation and the lesson sets. Every number comes from
// the engine's exact library, the texts that kurvano-render prints. Built
// with DOM calls and textContent only: no outside text becomes markup.

import { guarded } from './guard.mjs';
import { plainCaption, tr } from './i18n.mjs';

const VIEW = 'kurvano::WorkingView';
// A caption the window shares, without its accelerator mark.
const caption = (text) => plainCaption(tr(VIEW, text));
const PLOT_COLUMNS = 410;
const PLOT_ROWS = 290;
const MATHEMATICAL_TOP = 289;
// A drag step updates the panel while the panel's own work stays below this;
// else it waits for the drop.
const LIVE_BUDGET_MS = 2;
const FORMS = ['expanded', 'lagrange', 'newton'];
// The page's width the panel takes beside the window on a wide screen.
export const WORKING_ROOM = 520;
const FORM_CAPTIONS = {
  expanded: 'Expanded',
  lagrange: 'Lagrange form',
  newton: 'Newton form',
};
const COPY_CAPTIONS = {
  expanded: 'Copy LaTeX: &expanded',
  lagrange: 'Copy LaTeX: la&grange',
  newton: 'Copy LaTeX: ne&wton',
};
const LESSONS = [
  'Runge, equally spaced nodes',
  'Runge, Chebyshev nodes',
  'A line',
  'A parabola',
  'An outlier',
];

function element(tag, attributes = {}, ...children) {
  const node = document.createElement(tag);
  for (const [name, value] of Object.entries(attributes)) {
    if (name === 'class') node.className = value;
    else node.setAttribute(name, value);
  }
  node.append(...children);
  return node;
}

// "p/q" as a fraction, a plain integer as it is.
function fraction(text) {
  const negative = text.startsWith('-');
  const digits = negative ? text.slice(1) : text;
  const slash = digits.indexOf('/');
  const body =
    slash < 0
      ? element('span', {}, digits)
      : element('span', { class: 'frac' }, element('span', { class: 'num' }, digits.slice(0, slash)),
          element('span', { class: 'den' }, digits.slice(slash + 1)));
  return negative ? element('span', {}, '−', body) : body;
}

function factors(list) {
  const out = element('span');
  for (const factor of list) {
    out.append(factor.base);
    if (factor.power !== 1) out.append(element('sup', {}, String(factor.power)));
  }
  return out;
}

// One form's terms set with fractions and powers; its plain text is what a
// screen reader reads.
function typesetFormula(form) {
  const out = element('div', { class: 'formula', role: 'math', 'aria-label': form.text });
  const body = element('span', { 'aria-hidden': 'true' }, 'p(x) = ');
  form.terms.forEach((term, i) => {
    if (i > 0) body.append(term.sign < 0 ? ' − ' : ' + ');
    else if (term.sign < 0) body.append('−');
    if (term.below.length > 0) {
      body.append(term.num, ' · ',
        element('span', { class: 'frac' }, element('span', { class: 'num' }, factors(term.factors)),
          element('span', { class: 'den' }, factors(term.below))));
    } else {
      const above = factors(term.factors);
      if (term.den !== '') {
        body.append(element('span', { class: 'frac' }, element('span', { class: 'num' }, term.num),
          element('span', { class: 'den' }, term.den)), above);
      } else {
        if (!(term.num === '1' && term.factors.length > 0)) body.append(term.num);
        body.append(above);
      }
    }
  });
  if (form.terms.length === 0) body.append('0');
  out.append(body);
  return out;
}

function headerCell(scope, ...content) {
  return element('th', { scope }, ...content);
}

export function setUpWorking({ engine, plot, plotBox, after, show }) {
  const panel = element('section', { id: 'working', 'aria-labelledby': 'working-title' });
  // The heading's button folds the panel away (and its work with it).
  const toggle = element('button', { type: 'button', id: 'working-toggle', 'aria-expanded': 'true' });
  const title = element('h2', { id: 'working-title' }, toggle);
  const orientationLabel = element('label', { class: 'working-option' });
  const orientation = element('select', { id: 'working-orientation' },
    element('option', { value: '0' }), element('option', { value: '1' }));
  orientationLabel.append(element('span'), orientation);
  const basisBox = element('input', { type: 'checkbox', id: 'working-basis' });
  const newtonBox = element('input', { type: 'checkbox', id: 'working-newton' });
  const basisLabel = element('label', { class: 'working-option' }, basisBox, element('span'));
  const newtonLabel = element('label', { class: 'working-option' }, newtonBox, element('span'));
  const lessonMenu = element('select', { id: 'working-lesson' });
  const lessonButton = element('button', { type: 'button', id: 'working-lesson-show' });
  const lessonLabel = element('label', { class: 'working-option' }, element('span'), lessonMenu);
  const options = element('div', { class: 'working-options' }, orientationLabel, basisLabel, newtonLabel,
    lessonLabel, lessonButton);

  const sections = {};
  for (const [key, id] of [
    ['formula', 'working-formula'],
    ['dd', 'working-dd'],
    ['neville', 'working-neville'],
    ['basis', 'working-basis-table'],
  ]) {
    const heading = element('h3', { id: `${id}-title` });
    const body = element('div', { class: 'working-body' });
    sections[key] = { heading, body, section: element('section', { id, 'aria-labelledby': `${id}-title` }, heading, body) };
  }
  const columnField = element('input', { type: 'number', id: 'working-x', min: '0', max: String(PLOT_COLUMNS - 1), step: '1' });
  const columnLabel = element('label', { class: 'working-option' }, element('span'), columnField);
  sections.neville.section.insertBefore(columnLabel, sections.neville.body);
  const content = element('div', { id: 'working-content' }, options, ...Object.values(sections).map((s) => s.section));
  panel.append(title, content);
  after.after(panel);

  const marker = element('div', { id: 'working-marker', hidden: '' });
  plotBox.append(marker);

  let column = 205; // the column the tableau is at: the pointer's, or the one typed
  let pointerOnPlot = false;
  let formsKey = null;
  let lastCost = 0; // of the last update, which decides for the next drag step
  let dragging = false;

  const oriented = () => Number(orientation.value);

  function showForms(forms) {
    const body = sections.formula.body;
    body.replaceChildren();
    for (const name of FORMS) {
      const form = forms.forms[name];
      const copy = element('button', { type: 'button', class: 'copy-latex', 'data-form': name });
      copy.textContent = caption(COPY_CAPTIONS[name]);
      copy.addEventListener('click', guarded(async () => {
        await navigator.clipboard.writeText(engine.working.latex(name, oriented()));
      }));
      body.append(element('div', { class: 'working-form', 'data-form': name },
        element('h4', {}, tr(VIEW, FORM_CAPTIONS[name])), typesetFormula(form), copy));
    }
    // The divided differences: row i holds f[x_i ... x_(i+j)] in column j;
    // the top row is the Newton form's coefficients.
    const { x, columns } = forms.dd;
    const table = element('table', { class: 'working-table', id: 'dd-table' });
    table.append(element('caption', {}, tr(VIEW, 'The top row holds the Newton coefficients.')));
    const head = element('tr', {}, headerCell('col', 'xᵢ'));
    columns.forEach((_, j) => head.append(headerCell('col', j === 0 ? 'f[xᵢ]' : `f[xᵢ … xᵢ₊${j}]`)));
    table.append(element('thead', {}, head));
    const rows = element('tbody');
    x.forEach((xi, i) => {
      const row = element('tr', {}, headerCell('row', String(xi)));
      columns.forEach((column_, j) => {
        if (i < column_.length) {
          const cell = element('td', i === 0 ? { class: 'newton' } : {}, fraction(column_[i]));
          row.append(cell);
        } else row.append(element('td'));
      });
      rows.append(row);
    });
    table.append(rows);
    sections.dd.body.replaceChildren(table);
  }

  function showAt(at) {
    // Neville's tableau: row i, column k holds P[i … i+k](x), exact and as
    // drawn (the 80-bit steps stored to double).
    const columns = at.neville.columns;
    const table = element('table', { class: 'working-table', id: 'neville-table' });
    table.append(element('caption', {}, tr(VIEW, 'Neville at x = %1: exact, then the 80-bit value the curve is drawn with', String(at.x))));
    const head = element('tr', {}, headerCell('col', 'i'));
    columns.forEach((_, k) => head.append(headerCell('col', k === 0 ? 'P[i]' : `P[i … i+${k}]`)));
    table.append(element('thead', {}, head));
    const rows = element('tbody');
    const n = columns.length;
    for (let i = 0; i < n; ++i) {
      const row = element('tr', {}, headerCell('row', String(i)));
      for (let k = 0; k < n; ++k) {
        const entry = columns[k][i];
        if (!entry) {
          row.append(element('td'));
          continue;
        }
        const last = k === n - 1;
        row.append(element('td', last ? { class: 'result' } : {}, fraction(entry.exact),
          element('div', { class: 'drawn' }, entry.drawn)));
      }
      rows.append(row);
    }
    table.append(rows);
    const result = n > 0 ? columns[n - 1][0] : null;
    const summary = element('p', { class: 'working-result' });
    if (result) summary.textContent = tr(VIEW, 'p(%1) = %2, drawn at row %3', String(at.x), result.exact, String(at.neville.row));
    sections.neville.body.replaceChildren(table, summary);

    // The basis at x: the l_i(x) sum to 1 and the y_i l_i(x) to p(x).
    const basis = element('table', { class: 'working-table', id: 'basis-table' });
    basis.append(element('caption', {}, tr(VIEW, 'Lagrange basis at x = %1', String(at.x))));
    basis.append(element('thead', {}, element('tr', {}, headerCell('col', 'xᵢ'), headerCell('col', 'ℓᵢ(x)'),
      headerCell('col', tr(VIEW, 'decimal')), headerCell('col', 'yᵢ ℓᵢ(x)'))));
    const basisRows = element('tbody');
    for (const value of at.basis.values)
      basisRows.append(element('tr', {}, headerCell('row', String(value.x)), element('td', {}, fraction(value.basis)),
        element('td', {}, value.decimal), element('td', {}, fraction(value.term))));
    basis.append(basisRows);
    basis.append(element('tfoot', {}, element('tr', {}, headerCell('row', tr(VIEW, 'Sum')),
      element('td', {}, fraction(at.basis.sum)), element('td'), element('td', {}, fraction(at.basis.value)))));
    sections.basis.body.replaceChildren(basis);

    // The tableau's result on the plot, while the pointer is there.
    if (pointerOnPlot && result) {
      const screenRow = oriented() === 1 ? MATHEMATICAL_TOP - at.neville.row : at.neville.row;
      marker.hidden = screenRow < 0 || screenRow >= PLOT_ROWS;
      marker.style.left = `${at.x}px`;
      marker.style.top = `${screenRow}px`;
    } else marker.hidden = true;
  }

  const open = () => toggle.getAttribute('aria-expanded') === 'true';

  // Everything again, unless a drag step would take too long: then at the drop.
  function update() {
    if (!open()) return;
    // A new drag tries again: its first step measures what a step costs.
    const nowDragging = engine.dragging();
    if (nowDragging && !dragging) lastCost = 0;
    dragging = nowDragging;
    if (nowDragging && lastCost > LIVE_BUDGET_MS) return;
    const started = performance.now();
    const key = `${oriented()}\n${engine.vertexText()}`;
    if (key !== formsKey) {
      showForms(engine.working.forms(oriented()));
      formsKey = key;
    }
    showAt(engine.working.at(column, oriented()));
    lastCost = performance.now() - started;
  }

  function showTexts() {
    toggle.textContent = tr(VIEW, 'Working');
    orientationLabel.firstChild.textContent = caption('&Coordinates:');
    orientation.options[0].textContent = tr(VIEW, 'Screen pixels (y downwards)');
    orientation.options[1].textContent = tr(VIEW, 'Mathematical (y upwards)');
    basisLabel.lastChild.textContent = caption('&Basis curves');
    newtonLabel.lastChild.textContent = caption('&Newton partial sums');
    lessonLabel.firstChild.textContent = caption('&Lesson set:');
    lessonMenu.replaceChildren(...LESSONS.map((name, i) => element('option', { value: String(i) }, tr(VIEW, name))));
    lessonButton.textContent = caption('&Show set');
    sections.formula.heading.textContent = caption('&Formula');
    sections.dd.heading.textContent = caption('&Divided differences');
    sections.neville.heading.textContent = caption('Ne&ville at x');
    sections.basis.heading.textContent = caption('Lagrange b&asis');
    columnLabel.firstChild.textContent = caption('&x:');
    formsKey = null;
    update();
  }

  toggle.addEventListener('click', guarded(() => {
    const opening = !open();
    toggle.setAttribute('aria-expanded', String(opening));
    content.hidden = !opening;
    if (!opening) marker.hidden = true;
    formsKey = null;
    update();
  }));
  // The overlays and the readout's orientation are the session's.
  const setOverlays = guarded(() => {
    engine.working.setOverlays(basisBox.checked, newtonBox.checked, oriented() === 1);
    show();
  });
  orientation.addEventListener('change', guarded(() => {
    formsKey = null;
    setOverlays();
  }));
  basisBox.addEventListener('change', setOverlays);
  newtonBox.addEventListener('change', setOverlays);
  lessonButton.addEventListener('click', guarded(() => {
    engine.working.showLesson(Number(lessonMenu.value));
    show();
  }));
  columnField.addEventListener('input', guarded(() => {
    const typed = Number(columnField.value);
    if (!Number.isInteger(typed) || typed < 0 || typed >= PLOT_COLUMNS) return;
    column = typed;
    update();
  }));
  // The pointer's column, taken before the page's own handler redraws (a
  // capturing listener runs first), so that the panel follows this move.
  plot.addEventListener('pointermove', guarded((event) => {
    const box = plot.getBoundingClientRect();
    if (box.width <= 0) return;
    const x = Math.floor(((event.clientX - box.left) * PLOT_COLUMNS) / box.width);
    if (x < 0 || x >= PLOT_COLUMNS) return;
    pointerOnPlot = true;
    column = x;
    columnField.value = String(x);
  }), { capture: true });
  plot.addEventListener('pointerleave', guarded(() => {
    pointerOnPlot = false;
    marker.hidden = true;
  }));

  columnField.value = String(column);
  showTexts();
  return {
    // After each redraw: a drag step or a finished change.
    update: guarded(update),
    showTexts: guarded(showTexts),
  };
}
