// A room on the teacher's program: 100 followers of the event stream, each
// from an address of its own, while the teacher makes changes with the
// keyboard ten a second and phones hand sets in: every follower reads every
// change, in order, and all end with the teacher's set. (The time it takes
// is measured by bench/classroom-load.mjs, not here.)

import assert from 'node:assert/strict';
import { existsSync } from 'node:fs';
import { after, before, describe, test } from 'node:test';
import { checkRoom, handIn, openRoom } from './classroom-room.mjs';
import { program, startTeacher } from './classroom-teacher.mjs';

describe('a room of a hundred', { skip: !existsSync(program) && `no program at ${program}` }, () => {
  let teacher;
  let followers = [];
  before(async () => {
    teacher = await startTeacher('classroom-room', ['50,100', '133,200', '312,150']);
  });
  after(async () => {
    for (const follower of followers) follower.close();
    await teacher?.stop();
  });

  test('every follower reads every change while hand-ins arrive', async () => {
    followers = await openRoom(teacher, 100);
    // Each has the set as it is at once.
    await new Promise((resolve) => setTimeout(resolve, 500));
    const firstId = followers[0].events[0].id;
    for (const follower of followers) assert.equal(follower.events[0].id, firstId);
    const handIns = [];
    const phones = setInterval(() => {
      handIns.push(handIn(teacher, handIns.length, `Phone ${handIns.length}\n50,100\n133,${150 + handIns.length}\n`));
    }, 250);
    // Shift+Tab to the plot, which selects the first vertex; 30 presses of
    // Right, 100 ms apart, move it to 80,100: 30 changes.
    await teacher.send('key shift+Tab');
    await teacher.send('presses 100 30 Right');
    clearInterval(phones);
    const statuses = await Promise.all(handIns);
    // The last change reaches everyone.
    const lastId = firstId + 30;
    for (let i = 0; i < 100 && followers.some((f) => f.events.at(-1)?.id !== lastId); ++i)
      await new Promise((resolve) => setTimeout(resolve, 100));
    assert.deepEqual(checkRoom(followers, firstId, lastId), []);
    assert.equal(followers[0].events.at(-1).data, 'v=80,100;133,200;312,150&m=lagrange');
    assert.ok(statuses.length > 0);
    assert.deepEqual(statuses.filter((s) => s !== 202), []);
  });
});
