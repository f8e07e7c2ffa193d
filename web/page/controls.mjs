// The main window's controls, made and placed from its layout table: the
// same places, captions (the letter after '&' underlined as the
// accelerator), hints and tab order.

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
  if (row.hint) element.title = row.hint;
}

function button(id, row) {
  const b = document.createElement('button');
  b.type = 'button';
  b.id = id;
  const c = caption(row.caption);
  b.append(c.fragment);
  b.dataset.accel = c.accel;
  place(b, row);
  return b;
}

function spinField(id, row, min, max, value) {
  const f = document.createElement('input');
  f.type = 'number';
  f.id = id;
  f.min = min;
  f.max = max;
  f.step = 1;
  f.value = value;
  f.inputMode = 'numeric';
  place(f, row);
  return f;
}

function fieldLabel(row, forId) {
  const l = document.createElement('label');
  const c = caption(row.caption);
  l.append(c.fragment);
  l.htmlFor = forId;
  l.dataset.accel = c.accel;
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
  const legend = document.createElement('legend');
  legend.textContent = layout.RadioGroup1.caption;
  methods.append(legend);
  const methodInputs = layout.MethodItems.map((item, index) => {
    const label = document.createElement('label');
    const input = document.createElement('input');
    input.type = 'radio';
    input.name = 'method';
    input.value = String(index);
    input.checked = index === state.method;
    const c = caption(item);
    input.dataset.accel = c.accel;
    label.append(input, c.fragment);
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
  const c = caption(layout.CheckBox1.caption);
  showPosInput.dataset.accel = c.accel;
  showPos.append(showPosInput, c.fragment);
  place(showPos, layout.CheckBox1);

  const helpButton = button('help-button', layout.Button3);
  const exitButton = button('exit', layout.Button2);

  // Tab stops in the layout's order (the labels take no focus).
  const stops = [
    [layout.Button1.tab, drawButton],
    [layout.SpinEdit1.tab, points],
    [layout.SpinEdit2.tab, precision],
    [layout.CheckBox1.tab, showPos],
    [layout.Button3.tab, helpButton],
    [layout.Button2.tab, exitButton],
  ].sort((a, b) => a[0] - b[0]);
  windowElement.append(methods, pointsLabel, precisionLabel);
  for (const [, element] of stops) windowElement.append(element);

  return {
    methods,
    methodInputs,
    drawButton,
    points,
    pointsLabel,
    precision,
    precisionLabel,
    showPos: showPosInput,
    helpButton,
    exitButton,
  };
}
