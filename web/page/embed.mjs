// The page inside another page (a course page, a learning platform's task):
// index.html?embed shows the plot alone, ?embed=method the plot and the
// method, ?embed=all every control; ?origin=https://host.example (one or
// more, apart by commas or repeated) names the pages it answers to.
//
// The host talks to it by postMessage, in messages of one shape (version 1):
//
//   host → page   { kurvano: 1, command, id?, ...arguments }
//   page → host   { kurvano: 1, reply: command, id, ok: true, ...result }   (done)
//                 { kurvano: 1, event: 'ready' | 'changed' | 'error' | 'resize', ... }
//
// A message of any other shape, or from a window other than the host or an
// origin it does not allow, is ignored with a warning on the console. A
// command whose arguments are not what the table says, or whose set the
// vertex reader refuses, gets an 'error' event with the reason, and the
// page stays as it was. Nothing in a message is run or shown as HTML: its
// vertices become a vertex text for the same reader as a file's.

import { EDIT_LIMITS } from './engine.mjs';
import { guarded } from './guard.mjs';
import { METHOD_NAMES } from './link.mjs';

export const PROTOCOL = 1;
const CONTROLS = ['plot', 'method', 'all'];

// { controls, origins } from the page's query, or null when the page is not
// embedded. controls: 'plot' (also for a bare ?embed), 'method' or 'all';
// 'none' is the plot alone as well. origins: the allowed origins, empty
// for any.
export function embedOptions(search) {
  const query = new URLSearchParams(search);
  if (!query.has('embed')) return null;
  const asked = query.get('embed');
  const controls = CONTROLS.includes(asked) ? asked : 'plot'; // '', 'none' and others
  const origins = [];
  for (const value of query.getAll('origin'))
    for (const part of value.split(',')) {
      try {
        const origin = new URL(part.trim()).origin;
        if (origin !== 'null') origins.push(origin);
      } catch {
        console.warn(`Kurvano!: origin=${part} is no address; it is left out`);
      }
    }
  return { controls, origins };
}

// The page's body for the embedded layout: which controls show.
export function applyEmbedLayout(options) {
  document.body.classList.add('embedded', `embed-${options.controls}`);
}

const isWhole32 = (n) => Number.isInteger(n) && Math.abs(n) < 2 ** 31;
const isRecord = (value) => value !== null && typeof value === 'object' && !Array.isArray(value);

// A vertex set as a host writes it: [{ x, y }, ...] or [[x, y], ...] of
// whole numbers, at most 100 (the reader's rules refuse more than ten).
function vertexTextOf(vertices) {
  if (!Array.isArray(vertices) || vertices.length === 0 || vertices.length > 100)
    throw new CommandError('vertices must be a list of 1 to 10 vertices, each { x, y } in whole plot pixels');
  return vertices
    .map((v, i) => {
      const [x, y] = Array.isArray(v) ? v : isRecord(v) ? [v.x, v.y] : [];
      if (!Number.isInteger(x) || !Number.isInteger(y) || x < 0 || y < 0 || x > 99999 || y > 99999)
        throw new CommandError(`vertex ${i + 1}: x and y must be whole numbers of plot pixels, not ${JSON.stringify(v)}`);
      return `${x},${y}\n`;
    })
    .join('');
}

// x as a host writes it: a whole number, or a fraction "p/q" in 32-bit
// whole numbers (q positive).
function exactX(x) {
  if (isWhole32(x)) return [x, 1];
  const match = typeof x === 'string' ? /^(-?\d{1,10})(?:\/(\d{1,10}))?$/.exec(x.trim()) : null;
  const [p, q] = match ? [Number(match[1]), Number(match[2] ?? 1)] : [NaN, NaN];
  if (!isWhole32(p) || !isWhole32(q) || q <= 0)
    throw new CommandError('x must be a whole number or a fraction "p/q" of 32-bit whole numbers, q positive');
  return [p, q];
}

class CommandError extends Error {}

// Sets up the message API and the height reports. page: the engine, show(),
// and methodChosen(index) as the method selector calls it.
export function setUpEmbed(options, { engine, show, methodChosen }) {
  const started = { text: engine.vertexText(), method: engine.method() };
  const host = window.parent !== window ? window.parent : null;
  const allowed = (origin) => options.origins.length === 0 || options.origins.includes(origin);

  function post(message, origin = null) {
    if (!host) return;
    const data = { kurvano: PROTOCOL, ...message };
    if (origin !== null) host.postMessage(data, origin);
    else if (options.origins.length === 0) host.postMessage(data, '*');
    else for (const o of options.origins) host.postMessage(data, o);
  }

  const vertices = () =>
    engine
      .vertexText()
      .split('\n')
      .filter((line) => line && !line.startsWith('#'))
      .map((line) => {
        const [x, y] = line.split(',').map(Number);
        return { x, y };
      });
  const state = () => ({ vertices: vertices(), method: METHOD_NAMES[engine.method() === 0 ? 0 : 1] });

  function takeVertexText(text) {
    const refusal = engine.read(new TextEncoder().encode(text));
    if (refusal) throw new CommandError(refusal);
    engine.take('link');
  }

  // What each command takes and does; a query answers with its result.
  const COMMANDS = {
    setVertices: (m) => {
      takeVertexText(vertexTextOf(m.vertices));
      show();
    },
    setMethod: (m) => {
      const index = METHOD_NAMES.indexOf(m.method);
      if (typeof m.method !== 'string' || index < 0) throw new CommandError('method must be "lagrange" or "neville"');
      methodChosen(index);
    },
    setPrecision: (m) => {
      if (!Number.isInteger(m.precision) || m.precision < 1 || m.precision > 20)
        throw new CommandError('precision must be a whole number from 1 to 20');
      engine.setPrecision(m.precision);
      show();
    },
    setShowPos: (m) => {
      if (typeof m.showPos !== 'boolean') throw new CommandError('showPos must be true or false');
      engine.setShowPos(m.showPos);
      const box = document.getElementById('show-pos');
      if (box) box.checked = m.showPos;
      show();
    },
    // The engine decides what each limit lets the user do.
    setEditing: (m) => {
      if (!EDIT_LIMITS.includes(m.editing))
        throw new CommandError(`editing must be one of ${EDIT_LIMITS.map((l) => `"${l}"`).join(', ')}`);
      engine.setEditLimit(m.editing);
      show();
    },
    reset: () => {
      takeVertexText(started.text);
      methodChosen(started.method);
    },
    // The queries: their answers go into the reply.
    getVertices: () => ({ vertices: vertices() }),
    getMethod: () => ({ method: state().method }),
    getFormula: () => ({ formula: engine.formula('listing') }),
    valueAt: (m) => {
      const [p, q] = exactX(m.x);
      return { x: q === 1 ? String(p) : `${p}/${q}`, value: engine.valueAt(p, q) };
    },
  };

  window.addEventListener(
    'message',
    guarded((event) => {
      const m = event.data;
      if (event.source !== host || !host) return;
      if (!allowed(event.origin)) {
        console.warn(`Kurvano!: a message from ${event.origin}, which this page does not answer, is ignored`);
        return;
      }
      if (!isRecord(m) || m.kurvano !== PROTOCOL || typeof m.command !== 'string' || !Object.hasOwn(COMMANDS, m.command)) {
        console.warn('Kurvano!: a message that is no command of version 1 is ignored', m);
        return;
      }
      const id = typeof m.id === 'string' || Number.isFinite(m.id) ? m.id : null;
      try {
        if (engine.dragging()) throw new CommandError('the user is dragging a vertex; try again after the drop');
        const result = COMMANDS[m.command](m);
        post({ reply: m.command, id, ok: true, ...result }, event.origin);
      } catch (error) {
        if (!(error instanceof CommandError)) throw error;
        post({ event: 'error', command: m.command, id, reason: error.message }, event.origin);
      }
    }),
  );

  // The page's height, for a host that sizes its frame to it: as this
  // protocol's event, and as the resize message that learning platforms
  // understand.
  let reportedHeight = 0;
  const scaler = document.getElementById('scaler');
  const reportHeight = guarded(() => {
    const height = Math.ceil(scaler.getBoundingClientRect().height);
    if (height === reportedHeight) return;
    reportedHeight = height;
    post({ event: 'resize', height });
    if (host) host.postMessage({ subject: 'lti.frameResize', height }, options.origins.length === 1 ? options.origins[0] : '*');
  });
  new ResizeObserver(reportHeight).observe(scaler);

  return {
    // After the first plot: the host may talk now.
    ready() {
      post({ event: 'ready', version: PROTOCOL, ...state() });
      reportHeight();
    },
    // After each finished change of the set or the method.
    changed() {
      post({ event: 'changed', ...state(), formula: engine.formula('listing') });
    },
  };
}
