// The page: the plot drawn from the engine's picture, the main window's
// controls beside it, editing with the pointer, the keys of the window as far
// as a browser passes them on, the vertex set in the address, files, the
// clipboard and the help window with its speed test.

import { buildControls } from './controls.mjs';
import { loadEngine, PLOT_HEIGHT, PLOT_WIDTH } from './engine.mjs';
import { exactFormula, formulaComment } from './formula.mjs';
import { guarded, setFailureReport } from './guard.mjs';
import { openHelp, setUpHelp } from './help.mjs';
import { linkFragment, parseFragment } from './link.mjs';

const CURSORS = ['crosshair', 'default', 'pointer', 'move'];
const LONG_PRESS_MS = 500;
const LONG_PRESS_SLOP = 4; // pixels a touch may wander and still be held still
const MAX_READ_BYTES = 64 * 1024 + 1; // the reader refuses anything longer

const $ = (id) => document.getElementById(id);
const plot = $('plot');
const context = plot.getContext('2d');
const readoutElement = $('readout');
const readoutFont = getComputedStyle(readoutElement).font;
const measureContext = document.createElement('canvas').getContext('2d');

function measureReadoutText(text) {
  measureContext.font = readoutFont;
  return Math.round(measureContext.measureText(text).width);
}

function reportFailure(error) {
  console.error(error);
  showMessage(`Something went wrong: ${error && error.message ? error.message : error}`);
}
setFailureReport(reportFailure);

const messageDialog = $('message');
export function showMessage(text) {
  $('message-text').textContent = text;
  if (!messageDialog.open) messageDialog.showModal();
}

let engine;
try {
  engine = await loadEngine(measureReadoutText);
} catch (error) {
  $('status').textContent = `The curve engine could not be started in this browser: ${error.message ?? error}`;
  throw error;
}
const layout = engine.layout();
let writtenFragment = '';

// ---- The start: the set and method of the address, else the start-up picture.

const startLink = parseFragment(location.hash);
let startRefusal = startLink.error ?? null;
let startText = null;
if (!startRefusal && startLink.text !== null) {
  const refusal = engine.read(new TextEncoder().encode(startLink.text));
  if (refusal) startRefusal = refusal;
  else startText = startLink.text;
}
if (!startRefusal && startLink.method !== null) engine.selectMethod(startLink.method);
engine.start(startRefusal ? null : startText);
if (startRefusal) engine.selectMethod(0);

const windowElement = $('window');
const controls = buildControls(windowElement, layout, {
  method: engine.method(),
  points: engine.points(),
  precision: engine.precision(),
  showPos: true,
});
controls.methodInputs[engine.method()].focus();

// ---- Showing what the engine did.

function show() {
  const changed = engine.takeChanges();
  if (changed) context.putImageData(engine.imageData(), 0, 0, changed.left, changed.top, changed.width, changed.height);
  const r = engine.readout();
  readoutElement.textContent = r.text;
  readoutElement.style.left = `${r.left}px`;
  readoutElement.style.top = `${r.top}px`;
  plot.style.cursor = CURSORS[engine.cursor()] ?? 'default';
  if (document.activeElement !== controls.points) controls.points.value = engine.points();
  controls.methodInputs.forEach((input, i) => (input.checked = i === engine.method()));
  if (!engine.dragging()) writeLink();
}

function writeLink() {
  const fragment = linkFragment(engine.vertexText(), engine.method());
  if (fragment === writtenFragment) return;
  writtenFragment = fragment;
  history.replaceState(null, '', fragment);
}

// ---- Pointer editing on the plot.

// Plot pixel under the pointer, whatever the page's scale.
function plotPoint(event) {
  const box = plot.getBoundingClientRect();
  return {
    x: Math.floor(((event.clientX - box.left) * PLOT_WIDTH) / box.width),
    y: Math.floor(((event.clientY - box.top) * PLOT_HEIGHT) / box.height),
  };
}

let longPress = null;
function cancelLongPress() {
  if (longPress) clearTimeout(longPress.timer);
  longPress = null;
}

plot.addEventListener(
  'pointerdown',
  guarded((event) => {
    if (event.button !== 0 && event.button !== 2) return;
    event.preventDefault();
    // Moves and the release outside the plot still belong to the drag; a
    // pointer the browser cannot capture is edited all the same.
    try {
      plot.setPointerCapture(event.pointerId);
    } catch {
      // no capture for this pointer
    }
    const { x, y } = plotPoint(event);
    const onVertex = engine.vertexAt(x, y) !== 0;
    engine.press(event.button, x, y);
    show();
    // A touch held still on a vertex removes it, as the right button does.
    if (event.pointerType === 'touch' && event.button === 0 && onVertex) {
      longPress = {
        x,
        y,
        timer: setTimeout(
          guarded(() => {
            longPress = null;
            engine.press(2, x, y);
            show();
          }),
          LONG_PRESS_MS,
        ),
      };
    }
  }),
);

plot.addEventListener(
  'pointermove',
  guarded((event) => {
    const { x, y } = plotPoint(event);
    // A second button pressed or released while another is held comes as a
    // move: the right one removes, the release of the left one drops.
    if (event.button === 2 && (event.buttons & 2) !== 0) {
      engine.press(2, x, y);
      show();
      return;
    }
    if (event.button === 0 && (event.buttons & 1) === 0) {
      engine.release(x, y);
      show();
      return;
    }
    if (longPress && Math.max(Math.abs(x - longPress.x), Math.abs(y - longPress.y)) > LONG_PRESS_SLOP)
      cancelLongPress();
    // Moves between a press and its release come at the pointer's own rate.
    const events = event.getCoalescedEvents ? event.getCoalescedEvents() : [];
    const last = events.length > 0 ? plotPoint(events[events.length - 1]) : { x, y };
    engine.move((event.buttons & 1) !== 0, last.x, last.y);
    show();
  }),
);

const release = guarded((event) => {
  cancelLongPress();
  const { x, y } = plotPoint(event);
  engine.release(x, y);
  show();
});
plot.addEventListener('pointerup', release);
plot.addEventListener('pointercancel', release);
plot.addEventListener('contextmenu', (event) => event.preventDefault());

// ---- The controls.

controls.drawButton.addEventListener(
  'click',
  guarded(() => {
    engine.setPoints(Number(controls.points.value) || layout.PointsMin);
    engine.drawVertices();
    show();
  }),
);

function methodChosen(index) {
  engine.selectMethod(index);
  show();
  controls.methodInputs[engine.method()].focus();
}
controls.methodInputs.forEach((input, index) =>
  input.addEventListener(
    'change',
    guarded(() => methodChosen(index)),
  ),
);

function fieldValue(field, min, max) {
  const n = Number.parseInt(field.value, 10);
  return Number.isNaN(n) ? min : Math.min(max, Math.max(min, n));
}
controls.points.addEventListener(
  'input',
  guarded(() => engine.setPoints(fieldValue(controls.points, layout.PointsMin, layout.PointsMax))),
);
controls.precision.addEventListener(
  'input',
  guarded(() =>
    engine.setPrecision(fieldValue(controls.precision, layout.PrecisionMin, layout.PrecisionMax)),
  ),
);
// An emptied field takes its lowest value when the focus leaves it.
for (const [field, min] of [
  [controls.points, layout.PointsMin],
  [controls.precision, layout.PrecisionMin],
]) {
  field.addEventListener('blur', () => {
    if (field.value === '') {
      field.value = min;
      field.dispatchEvent(new Event('input'));
    }
  });
}

controls.showPos.addEventListener(
  'change',
  guarded(() => {
    engine.setShowPos(controls.showPos.checked);
    show();
  }),
);

controls.helpButton.addEventListener('click', guarded(() => openHelp()));
controls.exitButton.addEventListener('click', () => window.close());

// ---- Undo and redo.

const undo = guarded(() => {
  if (engine.undo()) show();
});
const redo = guarded(() => {
  if (engine.redo()) show();
});
$('undo').addEventListener('click', undo);
$('redo').addEventListener('click', redo);

// ---- Vertex texts: files, the clipboard and the address.

// Reads bytes; takes the set or shows the refusal after the lead-in. The
// plot does not change on a refusal.
function takeVertexBytes(bytes, refusalLeadIn, source) {
  const refusal = engine.read(bytes);
  if (refusal) {
    showMessage(`${refusalLeadIn}\n${refusal}`);
    return false;
  }
  engine.take(source);
  show();
  return true;
}

// A save offers the name of the file opened last.
let fileName = 'vertices.kurvano';

async function openFile(file) {
  const bytes = new Uint8Array(await file.slice(0, MAX_READ_BYTES).arrayBuffer());
  if (takeVertexBytes(bytes, `The vertices could not be opened from ${file.name}:`, 'file')) fileName = file.name;
}

const chooser = $('file-chooser');
function chooseFile() {
  chooser.value = '';
  chooser.click();
}
chooser.addEventListener(
  'change',
  guarded(async () => {
    if (chooser.files.length > 0) await openFile(chooser.files[0]);
  }),
);
$('open').addEventListener('click', chooseFile);

function saveFile() {
  const blob = new Blob([engine.fileText()], { type: 'application/x-kurvano' });
  const a = document.createElement('a');
  a.href = URL.createObjectURL(blob);
  a.download = fileName;
  a.click();
  engine.markSaved();
  setTimeout(() => URL.revokeObjectURL(a.href), 0);
}
$('save').addEventListener('click', guarded(saveFile));

// Leaving the page asks first when the set differs from the file it was
// opened from or saved to (the browser words the question).
window.addEventListener('beforeunload', (event) => {
  if (!engine.differsFromSaved()) return;
  event.preventDefault();
  event.returnValue = '';
});

function hasFiles(event) {
  return event.dataTransfer && [...event.dataTransfer.types].includes('Files');
}
document.addEventListener('dragover', (event) => {
  if (!hasFiles(event)) return;
  event.preventDefault();
  windowElement.classList.add('drop-target');
});
document.addEventListener('dragleave', () => windowElement.classList.remove('drop-target'));
document.addEventListener(
  'drop',
  guarded(async (event) => {
    windowElement.classList.remove('drop-target');
    if (!hasFiles(event)) return;
    event.preventDefault();
    const file = event.dataTransfer.files[0];
    if (file) await openFile(file);
  }),
);

// The vertex list with its exact formula as comment lines, as the window copies it.
export function copiedText() {
  const text = engine.vertexText();
  const vertices = text
    .split('\n')
    .filter((line) => line && !line.startsWith('#'))
    .map((line) => {
      const [x, y] = line.split(',').map(Number);
      return { x, y };
    });
  return `${text}#\n${formulaComment(exactFormula(vertices))}`;
}

async function copyToClipboard() {
  const text = copiedText();
  const picture = await new Promise((resolve) => plot.toBlob(resolve, 'image/png'));
  try {
    await navigator.clipboard.write([
      new ClipboardItem({
        'text/plain': new Blob([text], { type: 'text/plain' }),
        'image/png': picture,
      }),
    ]);
  } catch {
    // A browser that takes no pictures still takes the text.
    await navigator.clipboard.writeText(text);
  }
  $('status').textContent = 'Copied the picture and the vertices with their exact formula.';
}

function pasteText(text) {
  if (text === null || text === undefined || text === '') {
    showMessage('The clipboard holds no text to paste.');
    return;
  }
  takeVertexBytes(new TextEncoder().encode(text), 'The clipboard holds no vertex list that can be pasted:', 'paste');
}

const editsText = (element) =>
  element instanceof HTMLInputElement && (element.type === 'number' || element.type === 'text');

document.addEventListener(
  'paste',
  guarded((event) => {
    if (editsText(document.activeElement)) return;
    event.preventDefault();
    pasteText(event.clipboardData ? event.clipboardData.getData('text/plain') : null);
  }),
);
document.addEventListener(
  'copy',
  guarded((event) => {
    if (editsText(document.activeElement) || messageDialog.open) return;
    event.preventDefault();
    return copyToClipboard();
  }),
);
$('copy').addEventListener('click', guarded(copyToClipboard));
$('paste').addEventListener(
  'click',
  guarded(async () => pasteText(await navigator.clipboard.readText())),
);

// A link edited in the address bar opens its set as an open does.
window.addEventListener(
  'hashchange',
  guarded(() => {
    if (location.hash === writtenFragment) return;
    const link = parseFragment(location.hash);
    const leadIn = 'The vertices could not be opened from the link:';
    if (link.error) {
      showMessage(`${leadIn}\n${link.error}`);
      history.replaceState(null, '', writtenFragment);
      return;
    }
    if (link.text !== null && !takeVertexBytes(new TextEncoder().encode(link.text), leadIn, 'link')) {
      history.replaceState(null, '', writtenFragment);
      return;
    }
    if (link.method !== null) methodChosen(link.method);
    show();
  }),
);

// ---- Keys.

function accelTarget(letter) {
  const all = [
    controls.drawButton,
    ...controls.methodInputs,
    controls.showPos,
    controls.helpButton,
    controls.exitButton,
  ];
  const direct = all.find((element) => element.dataset.accel === letter);
  if (direct) return { act: () => direct.click(), element: direct };
  if (controls.pointsLabel.dataset.accel === letter)
    return { act: () => controls.points.focus(), element: controls.points };
  if (controls.precisionLabel.dataset.accel === letter)
    return { act: () => controls.precision.focus(), element: controls.precision };
  return null;
}

document.addEventListener(
  'keydown',
  guarded((event) => {
    if (messageDialog.open || $('help').open) return;
    const key = event.key;
    const lower = key.length === 1 ? key.toLowerCase() : key;
    const ctrl = event.ctrlKey || event.metaKey;
    const inField = editsText(document.activeElement);
    let handled = true;
    if (key === 'F1') openHelp();
    else if (event.altKey && !ctrl && accelTarget(lower)) accelTarget(lower).act();
    else if (ctrl && !event.altKey && lower === 'z' && !inField) (event.shiftKey ? redo : undo)();
    else if (ctrl && !event.altKey && lower === 'y' && !inField) redo();
    else if (ctrl && !event.altKey && lower === 's') saveFile();
    else if (ctrl && !event.altKey && lower === 'o') chooseFile();
    else if (key === 'Escape') window.close();
    else if (key === 'Enter' && !(document.activeElement instanceof HTMLButtonElement))
      controls.drawButton.click();
    else if (
      !event.altKey &&
      !ctrl &&
      !inField &&
      key.length === 1 &&
      document.activeElement &&
      document.activeElement.closest('#window') &&
      accelTarget(lower)
    )
      accelTarget(lower).act();
    else handled = false;
    if (handled) event.preventDefault();
  }),
);

setUpHelp(engine);
show();
if (startRefusal) showMessage(`The vertices could not be opened from the link:\n${startRefusal}`);

// ---- Whole-number scaling: every plot pixel a square of whole device pixels.

function fitScale() {
  const ratio = window.devicePixelRatio || 1;
  const box = document.getElementById('scaler');
  const room = Math.min(window.innerWidth / (layout.ClientWidth + 16), window.innerHeight / (layout.ClientHeight + 60));
  const devicePixels = Math.max(1, Math.floor(room * ratio));
  box.style.transform = `scale(${devicePixels / ratio})`;
}
window.addEventListener('resize', fitScale);
fitScale();

window.kurvanoReady = true;
document.documentElement.dataset.ready = 'true';
