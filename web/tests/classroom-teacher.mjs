// The teacher's side of the classroom tests and benchmark: the real program
// under an X server of its own, driven by classroom-teacher.sh.

import assert from 'node:assert/strict';
import { spawn } from 'node:child_process';
import { mkdirSync } from 'node:fs';
import { dirname, join, resolve } from 'node:path';
import { createInterface } from 'node:readline';
import { root } from './harness.mjs';

export const render = process.env.KURVANO_RENDER ?? join(root, 'build/ci/tools/kurvano-render');
export const program = process.env.KURVANO ?? resolve(dirname(render), '../src/kurvano');

// Starts the program with --classroom on loopback and the vertices as its
// start-up set, in build/web-tests/NAME; resolves once it serves.
export async function startTeacher(name, vertices, env = {}) {
  const work = join(root, 'build/web-tests', name);
  mkdirSync(work, { recursive: true });
  const child = spawn(join(root, 'web/tests/classroom-teacher.sh'), [program, render, work, ...vertices], {
    stdio: ['pipe', 'pipe', 'inherit'],
    env: { ...process.env, ...env },
  });
  const lines = createInterface({ input: child.stdout });
  const waiting = [];
  const ended = new Promise((resolveEnd) => child.on('exit', (code) => resolveEnd(code)));
  lines.on('line', (line) => waiting.shift()?.resolve(line));
  ended.then((code) => {
    for (const w of waiting.splice(0)) w.reject(new Error(`the teacher's program ended (status ${code})`));
  });
  const nextLine = () => new Promise((ok, fail) => waiting.push({ resolve: ok, reject: fail }));
  const first = await nextLine();
  assert.match(first, /^link http:\/\/127\.0\.0\.1:\d+\/\?class=[A-Z0-9]{6}$/);
  const link = first.slice('link '.length);
  return {
    link,
    url: new URL(link),
    code: new URL(link).searchParams.get('class'),
    work,
    // A command of classroom-teacher.sh, resolved when it is done.
    async send(command) {
      const answer = nextLine();
      child.stdin.write(`${command}\n`);
      assert.equal(await answer, 'done', command);
    },
    async stop() {
      child.stdin.end();
      child.kill('SIGTERM');
      await ended;
    },
  };
}
