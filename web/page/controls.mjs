// The main window's controls, made and placed from its layout table: the
// same places, captions (the letter after '&' underlined as the
// accelerator), hints and tab order. Captions and hints name their English
// source for texts.mjs, which shows them in the page's language. The
// touch layout (kurvano.css) lets the same controls flow below the plot.

const LAYOUT_CONTEXT = 'kurvano::main_layout';

// The caption as nodes, and its accelerator letter in lower case.
export function caption(text) {
  const fragment = document.createDocumentFragment();
  let accel = '';
  for (let i = 0; i < text.length; ++i) {
    if (text[i] === '&' && i + 1 < text.length) {
      const u = document.createElement('u');
      u.textContent = text[++i];
      accel = text[i].toLowerCase();
      fragment.append(u);
    } else {
      fragment.append(text[i]);
    }
  }
  return { fragment, accel };
}

function place(element, row) {
  element.classList.add('control');
  Object.assign(element.style, {
    left: `${row.left}px`,
    top: `${row.top}px`,
    width: `${row.width}px`,
    height: `${row.height}px`,
  });
  if (row.hint) {
    element.title = row.hint;
    element.dataset.trTitle = row.hint;
  }
}

// A caption's text in a span of its own, so that a change of language
// rewrites it without touching the control around it.
function captionSpan(text, owner) {
  const span = document.createElement('span');
  const c = caption(text);
  span.append(c.fragment);
  span.dataset.trCaption = text;
  // The input before the span takes the accelerator.
  if (owner) span.dataset.accelOwner = 'previous';
  return { span, accel: c.accel };
}

function button(id, row) {
  const b = document.createElement('button');
  b.type = 'button';
  b.id = id;
  const c = caption(row.caption);
  b.append(c.fragment);
  b.dataset.accel = c.accel;
  b.dataset.trCaption = row.caption;
  place(b, row);
  return b;
}

// A spin field as the window's: a one-line text of at most two characters
// (digits and signs; the page filters what is typed), with a down and an up
// stepper at its right end that take no focus.
function spinField(id, row, min, max, value) {
  const f = document.createElement('input');
  f.type = 'text';
  f.id = id;
  f.maxLength = 2;
  f.value = value;
  f.inputMode = 'numeric';
  f.autocomplete = 'off';
  f.spellcheck = false;
  f.setAttribute('role', 'spinbutton');
  f.setAttribute('aria-valuemin', String(min));
  f.setAttribute('aria-valuemax', String(max));
  f.dataset.min = String(min);
  f.dataset.max = String(max);
  place(f, row);
  const steppers = document.createElement('span');
  steppers.className = 'steppers';
  Object.assign(steppers.style, { left: `${row.left + row.width - 15}px`, top: `${row.top}px`, height: `${row.height}px` });
  const stepper = (delta, label, sign) => {
    const b = document.createElement('button');
    b.type = 'button';
    b.tabIndex = -1;
    b.className = delta > 0 ? 'stepper up' : 'stepper down';
    b.dataset.delta = String(delta);
    b.dataset.trContext = 'kurvano::SpinEdit';
    b.dataset.trAriaLabel = label;
    b.setAttribute('aria-label', label);
    b.setAttribute('aria-controls', id);
    b.textContent = sign;
    return b;
  };
  const down = stepper(-1, 'Decrease', '−');
  const up = stepper(1, 'Increase', '+');
  steppers.append(down, up);
  return { field: f, steppers, up, down };
}

function fieldLabel(row, forId) {
  const l = document.createElement('label');
  const c = caption(row.caption);
  l.append(c.fragment);
  l.htmlFor = forId;
  l.dataset.accel = c.accel;
  l.dataset.trCaption = row.caption;
  place(l, row);
  l.style.width = 'auto';
  l.style.minWidth = `${row.width}px`;
  return l;
}

// Builds the controls into the window; returns them by name. The DOM order is
// the tab order: the method selector first, then the layout's tab stops.
export function buildControls(windowElement, layout, state) {
  const methods = document.createElement('fieldset');
  methods.id = 'methods';
  place(methods, layout.RadioGroup1);
  methods.setAttribute('role', 'radiogroup');
  methods.dataset.trContext = LAYOUT_CONTEXT;
  const legend = document.createElement('legend');
  legend.textContent = layout.RadioGroup1.caption;
  legend.dataset.tr = layout.RadioGroup1.caption;
  methods.append(legend);
  const methodInputs = layout.MethodItems.map((item, index) => {
    const label = document.createElement('label');
    const input = document.createElement('input');
    input.type = 'radio';
    input.name = 'method';
    input.value = String(index);
    input.checked = index === state.method;
    const c = captionSpan(item, input);
    input.dataset.accel = c.accel;
    label.append(input, c.span);
    methods.append(label);
    return input;
  });

  const drawButton = button('draw-vertex', layout.Button1);
  const pointsLabel = fieldLabel(layout.Label1, 'points');
  const points = spinField('points', layout.SpinEdit1, layout.PointsMin, layout.PointsMax, state.points);
  const precisionLabel = fieldLabel(layout.Label2, 'precision');
  const precision = spinField(
    'precision',
    layout.SpinEdit2,
    layout.PrecisionMin,
    layout.PrecisionMax,
    state.precision,
  );

  const showPos = document.createElement('label');
  showPos.classList.add('check');
  const showPosInput = document.createElement('input');
  showPosInput.type = 'checkbox';
  showPosInput.id = 'show-pos';
  showPosInput.checked = state.showPos;
  const c = captionSpan(layout.CheckBox1.caption, showPosInput);
  showPosInput.dataset.accel = c.accel;
  showPos.append(showPosInput, c.span);
  place(showPos, layout.CheckBox1);

  const helpButton = button('help-button', layout.Button3);
  const exitButton = button('exit', layout.Button2);

  // Tab stops in the layout's order (the labels take no focus).
  // A field's group holds its label, the field and its steppers, for the
  // touch layout; in the window's layout it is no box of its own.
  const group = (label, spin, name) => {
    const g = document.createElement('div');
    g.className = `spin-group ${name}`;
    g.append(label, spin.field, spin.steppers);
    return g;
  };
  const stops = [
    [layout.Button1.tab, drawButton],
    [layout.SpinEdit1.tab, group(pointsLabel, points, 'points-group')],
    [layout.SpinEdit2.tab, group(precisionLabel, precision, 'precision-group')],
    [layout.CheckBox1.tab, showPos],
    [layout.Button3.tab, helpButton],
    [layout.Button2.tab, exitButton],
  ].sort((a, b) => a[0] - b[0]);
  for (const element of [drawButton, showPos, helpButton, exitButton]) element.dataset.trContext = LAYOUT_CONTEXT;
  for (const spin of [points, precision]) spin.field.dataset.trContext = LAYOUT_CONTEXT;
  for (const label of [pointsLabel, precisionLabel]) label.dataset.trContext = LAYOUT_CONTEXT;
  windowElement.append(methods);
  for (const [, element] of stops) windowElement.append(element);

  return {
    methods,
    methodInputs,
    drawButton,
    points: points.field,
    pointsSteppers: [points.down, points.up],
    pointsLabel,
    precision: precision.field,
    precisionSteppers: [precision.down, precision.up],
    precisionLabel,
    showPos: showPosInput,
    helpButton,
    exitButton,
  };
}
