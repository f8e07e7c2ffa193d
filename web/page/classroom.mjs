// The classroom: a page opened from the teacher's classroom link
// (…/?class=CODE, served by the teacher's program) follows the teacher's set
// live, every finished change of it, through the server's event stream; the
// student may leave follow to edit a copy of their own and come back, and
// hand the set in to the teacher with a name. Every set that arrives goes
// through the page's link reader and the vertex reader, as a link would;
// every text is set as text.

import { guarded } from './guard.mjs';
import { tr, translateRefusal } from './i18n.mjs';
import { readFragment } from './link.mjs';
import { applyTexts } from './texts.mjs';

const CLASS = 'kurvano::ClassroomPage';
// The longest name the teacher's screen shows.
export const MAX_NAME_LENGTH = 40;

// The join code of the page's address, or null on a page of no class. A
// code is a few letters and digits; anything else is no code.
export function classCode(search) {
  const code = new URLSearchParams(search).get('class');
  return code !== null && /^[A-Za-z0-9]{1,16}$/.test(code) ? code : null;
}

// The body of a hand-in: the name on the first line, then the vertex text.
export function handInBody(name, vertexText) {
  return `${name.replace(/[\r\n]+/g, ' ').trim()}\n${vertexText}`;
}

function element(tag, attributes = {}) {
  const made = document.createElement(tag);
  for (const [name, value] of Object.entries(attributes)) made.setAttribute(name, value);
  return made;
}

// page: { engine, show, methodChosen, writeLink }. Returns the panel's
// controller, or null on a page opened without a class code.
export function setUpClassroom(page) {
  const code = classCode(location.search);
  if (code === null) return null;
  const { engine } = page;

  const panel = element('section', { id: 'classroom', 'aria-labelledby': 'classroom-title', 'data-tr-context': CLASS });
  const title = element('h2', { id: 'classroom-title', 'data-tr': 'Class' });
  const status = element('p', { id: 'classroom-status', role: 'status' });
  const follow = element('button', { type: 'button', id: 'classroom-follow' });
  const nameLabel = element('label', { id: 'classroom-name-field' });
  const nameCaption = element('span', { 'data-tr': 'Your name' });
  const name = element('input', { id: 'classroom-name', type: 'text', maxlength: String(MAX_NAME_LENGTH), autocomplete: 'nickname' });
  nameLabel.append(nameCaption, name);
  const handIn = element('button', { type: 'button', id: 'classroom-hand-in', 'data-tr': 'Hand in' });
  const result = element('p', { id: 'classroom-result', 'aria-live': 'polite' });
  panel.append(title, status, follow, nameLabel, handIn, result);
  document.getElementById('file-bar').after(panel);
  applyTexts(panel);

  let following = true;
  let connected = false;
  // The teacher's set as last received, in the link form.
  let teachersSet = null;
  let shownSet = null;

  function showState() {
    follow.textContent = following ? tr(CLASS, 'Edit my own copy') : tr(CLASS, 'Follow the teacher');
    follow.setAttribute('aria-pressed', String(following));
    status.textContent = !connected
      ? tr(CLASS, 'Connecting to the teacher…')
      : following
        ? tr(CLASS, "Following the teacher's curve")
        : tr(CLASS, 'Editing your own copy');
    document.body.classList.toggle('following', following);
  }

  // The teacher's set on the plot, as a link opens one (one undo step).
  function takeTeachersSet() {
    if (teachersSet === null || teachersSet === shownSet) return;
    const link = readFragment(`#${teachersSet}`, engine.read);
    if (link.error) {
      result.textContent = tr(CLASS, "The teacher's set could not be shown: %1", translateRefusal(link.error));
      return;
    }
    shownSet = teachersSet;
    if (engine.dragging()) engine.cancel();
    if (link.text !== null) engine.take('link');
    if (link.method !== null) page.methodChosen(link.method);
    page.show();
  }

  // The stream: the browser reconnects by itself after a lost connection;
  // a refusal (a wrong code, a full class, too many tries) closes it, and
  // the page tries again a while later.
  const RETRY_MS = 10000;
  function listen() {
    const events = new EventSource(`/classroom/events?code=${encodeURIComponent(code)}`);
    events.addEventListener(
      'set',
      guarded((event) => {
        connected = true;
        teachersSet = String(event.data);
        if (following) takeTeachersSet();
        showState();
      }),
    );
    events.addEventListener('open', () => {
      connected = true;
      showState();
    });
    events.addEventListener('error', () => {
      connected = false;
      showState();
      if (events.readyState === EventSource.CLOSED) {
        status.textContent = tr(CLASS, 'The teacher cannot be reached: the link or its code is not right.');
        setTimeout(listen, RETRY_MS);
      }
    });
  }
  listen();

  follow.addEventListener(
    'click',
    guarded(() => {
      following = !following;
      if (following) {
        shownSet = null;
        takeTeachersSet();
      }
      showState();
    }),
  );

  handIn.addEventListener(
    'click',
    guarded(async () => {
      handIn.disabled = true;
      result.textContent = tr(CLASS, 'Handing in…');
      try {
        const answer = await fetch(`/classroom/hand-in?code=${encodeURIComponent(code)}`, {
          method: 'POST',
          headers: { 'content-type': 'text/plain; charset=utf-8' },
          body: handInBody(name.value.slice(0, MAX_NAME_LENGTH), engine.vertexText()),
        });
        const reason = (await answer.text()).trim();
        result.textContent = answer.ok
          ? tr(CLASS, 'Handed in: the teacher can show your curve now.')
          : tr(CLASS, 'Not handed in: %1', translateRefusal(reason));
      } catch (error) {
        result.textContent = tr(CLASS, 'Not handed in: %1', error.message ?? String(error));
      } finally {
        // One hand-in a second is what the teacher's program takes.
        setTimeout(() => {
          handIn.disabled = false;
        }, 1000);
      }
    }),
  );

  showState();
  return { showTexts: showState, following: () => following };
}
