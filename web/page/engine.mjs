// The engine compiled to WebAssembly, wrapped for the page: texts in and out
// as JavaScript strings (or bytes), the picture as image data over the
// engine's memory.

import createKurvanoEngine from './kurvano-engine.mjs';
import { packedFile } from './packed.mjs';

export const PLOT_WIDTH = 410;
export const PLOT_HEIGHT = 290;

// The engine's codes for the pointer kinds and the plot's keys.
const POINTER_KINDS = { mouse: 0, pen: 1, touch: 2 };
const PLOT_KEYS = {
  selectPrevious: 0,
  selectNext: 1,
  selectFirst: 2,
  selectLast: 3,
  moveLeft: 4,
  moveRight: 5,
  moveUp: 6,
  moveDown: 7,
  remove: 8,
  add: 9,
};

// The engine's message ids, in order, as the page words them.
export const MESSAGES = [
  'VertexAdded',
  'VertexRemoved',
  'VertexMoved',
  'VerticesDrawn',
  'VerticesReplaced',
  'Undone',
  'Redone',
  'VertexSelected',
  'LastVertexStays',
  'NoRoomForVertex',
  'NothingToUndo',
  'NothingToRedo',
  'ColumnTaken',
];

// How far the user may change the set, in the engine's order.
export const EDIT_LIMITS = ['free', 'fixedCount', 'fixedX', 'viewOnly'];

// moduleOptions: further settings of the module (a test under node hands it
// the wasm bytes, which a page fetches itself).
export async function loadEngine(measureReadoutText, moduleOptions = {}) {
  // The single file carries the engine's code: a page opened from a folder
  // may fetch nothing.
  const wasmBinary = packedFile('kurvano-engine.wasm');
  const m = await createKurvanoEngine({ ...(wasmBinary ? { wasmBinary } : {}), ...moduleOptions, measureReadoutText });
  const text = (pointer) => m.UTF8ToString(pointer);
  let picture = null;

  // Bytes into the engine's memory for one call; freed after it.
  function withBytes(bytes, call) {
    const pointer = m._malloc(Math.max(bytes.length, 1));
    try {
      m.HEAPU8.set(bytes, pointer);
      return call(pointer, bytes.length);
    } finally {
      m._free(pointer);
    }
  }

  return {
    start(vertexText) {
      if (vertexText === null) m._kv_start(0, 0);
      else withBytes(new TextEncoder().encode(vertexText), (p, n) => m._kv_start(p, n));
    },
    // The box of the picture changed since the last call, its pixels brought
    // up to date in imageData(); null where nothing changed.
    takeChanges() {
      m._kv_take_changes();
      const [left, top, right, bottom] = [0, 1, 2, 3].map((edge) => m._kv_changed(edge));
      return left < right && top < bottom ? { left, top, width: right - left, height: bottom - top } : null;
    },
    // A view of the engine's picture, made again only when the engine's
    // memory has grown (which leaves the old view empty).
    imageData() {
      if (picture === null || picture.data.buffer !== m.HEAPU8.buffer) {
        const bytes = new Uint8ClampedArray(m.HEAPU8.buffer, m._kv_pixels(), PLOT_WIDTH * PLOT_HEIGHT * 4);
        picture = new ImageData(bytes, PLOT_WIDTH, PLOT_HEIGHT);
      }
      return picture;
    },
    // kind: 'mouse', 'pen' or 'touch', as a pointer event names it.
    press: (button, kind, x, y) => m._kv_press(button, POINTER_KINDS[kind] ?? 0, x, y),
    move: (buttons, kind, x, y) => m._kv_move(buttons, POINTER_KINDS[kind] ?? 0, x, y),
    release: (x, y) => m._kv_release(x, y),
    cancel: () => m._kv_cancel(),
    longPress: () => m._kv_long_press(),
    longPressMs: () => m._kv_long_press_ms(),
    longPressPending: () => m._kv_long_press_pending() !== 0,
    pointerLeft: () => m._kv_pointer_left(),
    setTouchReach: (pixels) => m._kv_set_touch_reach(pixels),
    key: (key, large) => m._kv_key(PLOT_KEYS[key], large ? 1 : 0) !== 0,
    focus: (focused) => m._kv_focus(focused ? 1 : 0),
    selected: () => m._kv_selected(),
    vertexName: (k) => text(m._kv_vertex_name(k)),
    description: () => JSON.parse(text(m._kv_description())),
    // Most calls (every drag step) have none: no text is made for those.
    takeAnnouncements: () => (m._kv_announcement_count() === 0 ? [] : JSON.parse(text(m._kv_take_announcements()))),
    cursor: () => m._kv_cursor(),
    dragging: () => m._kv_dragging() !== 0,
    vertexAt: (x, y) => m._kv_vertex_at(x, y),
    readout: () => ({ text: text(m._kv_readout_text()), left: m._kv_readout_left(), top: m._kv_readout_top() }),
    drawVertices: () => m._kv_draw_vertices(),
    selectMethod: (method) => m._kv_select_method(method),
    method: () => m._kv_method(),
    setPoints: (n) => m._kv_set_points(n),
    points: () => m._kv_points(),
    setPrecision: (n) => m._kv_set_precision(n),
    precision: () => m._kv_precision(),
    setShowPos: (checked) => m._kv_set_show_pos(checked ? 1 : 0),
    undo: () => m._kv_undo() !== 0,
    redo: () => m._kv_redo() !== 0,
    // The reader's refusal, or '' when the bytes are a vertex text; an
    // accepted text is then taken by take().
    read(bytes) {
      return withBytes(bytes, (p, n) => text(m._kv_read_text(p, n)));
    },
    // source: 'file', 'paste', 'link' or 'restore' (the copy kept from an
    // earlier visit), for the undo history and a save.
    // false when a host page's editing limit refused a file or a paste.
    take: (source) => m._kv_take_read({ file: 0, paste: 1, link: 2, restore: 3 }[source]) !== 0,
    vertexText: () => text(m._kv_vertex_text()),
    // The address fragment of the set and method shown (the core writes the
    // window's Share links the same way): "#v=X,Y;X,Y&m=lagrange".
    linkFragment: () => text(m._kv_link_fragment()),
    // The text a save writes: the set under the opened file's head comments.
    fileText: () => text(m._kv_file_text()),
    // The exact formula of the set: 'listing' as kurvano-render --formula
    // prints it, 'comment' as the lines that Copy writes below the vertex list.
    formula: (form) => text(m._kv_formula({ listing: 0, comment: 1 }[form])),
    // The polynomial's value at x = numerator / denominator (32-bit whole
    // numbers, the denominator positive), exactly: "p/q" or "p".
    valueAt: (numerator, denominator) => text(m._kv_value_at(numerator, denominator)),
    // limit: 'free', 'fixedCount', 'fixedX' or 'viewOnly'.
    setEditLimit: (limit) => m._kv_set_edit_limit(EDIT_LIMITS.indexOf(limit)),
    // The plot as a file: 'svg', 'tikz' (a standalone document) or
    // 'tikz-picture' (the tikzpicture alone), as kurvano-render writes it.
    exportFile: (kind) => text(m._kv_export({ svg: 0, tikz: 1, 'tikz-picture': 2 }[kind])),
    markSaved: () => m._kv_mark_saved(),
    // The set is work that closing the page would lose (the core's rule).
    hasUnsavedWork: () => m._kv_has_unsaved_work() !== 0,
    layout: () => JSON.parse(text(m._kv_layout())),
    speedTest: (method) => m._kv_speed_test(method),
    // The Working panel's texts (working.mjs); orientation 0 screen, 1 math.
    working: {
      forms: (orientation) => JSON.parse(text(m._kv_working_forms(orientation))),
      at: (x, orientation) => JSON.parse(text(m._kv_working_at(x, orientation))),
      latex: (form, orientation) => text(m._kv_working_latex(['expanded', 'lagrange', 'newton'].indexOf(form), orientation)),
      setOverlays: (basis, newton, upwards) => m._kv_set_overlays((basis ? 1 : 0) | (newton ? 2 : 0) | (upwards ? 4 : 0)),
      showLesson: (index) => m._kv_show_lesson(index),
    },
  };
}
