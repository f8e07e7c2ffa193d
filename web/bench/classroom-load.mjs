// The classroom under load, on loopback: the teacher's program (release or
// normal build) with --classroom, 100 followers of its event stream from
// addresses of their own, the teacher making 100 changes with the keyboard,
// ten a second, phones handing sets in four times a second, and wrk asking
// for the page's files all the while. Prints the time from the teacher's
// program sending a change to each follower reading it (median and 99th
// percentile over every delivery), wrk's figures, and fails on any missed
// change, error or refused hand-in.
//   node bench/classroom-load.mjs [--followers N] [--wrk-connections N]

import { spawnSync, spawn } from 'node:child_process';
import { writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { checkRoom, handIn, openRoom, percentile } from '../tests/classroom-room.mjs';
import { startTeacher } from '../tests/classroom-teacher.mjs';

const option = (name, fallback) => {
  const at = process.argv.indexOf(name);
  return at > 0 ? Number(process.argv[at + 1]) : fallback;
};
const followerCount = option('--followers', 100);
// As many connections as the server allows one address.
const wrkConnections = option('--wrk-connections', 16);
if (spawnSync('sh', ['-c', 'command -v wrk']).status !== 0) {
  console.error('classroom-load: wrk is not installed (scripts/setup installs it)');
  process.exit(1);
}

// wrk asks from one address for what a room of phones asks from many: the
// per-address rate for files is lifted for this run (the program says so).
const teacher = await startTeacher('classroom-load', ['50,100', '133,200', '312,150'], {
  KURVANO_CLASSROOM_BENCH_FILES_PER_SECOND: '1000000',
});
let status = 0;
try {
  const followers = await openRoom(teacher, followerCount);
  await new Promise((resolve) => setTimeout(resolve, 500));
  const firstId = followers[0].events[0].id;

  // The page's files, in turn, as a phone's first load asks for them.
  const files = ['/index.html', '/kurvano.mjs', '/kurvano.css', '/kurvano-engine.mjs', '/kurvano-engine.wasm',
    '/engine.mjs', '/controls.mjs', '/classroom.mjs', '/lang-de.json', '/kurvano-32.png'];
  const script = join(teacher.work, 'files.lua');
  writeFileSync(script, `local paths = {${files.map((f) => `"${f}"`).join(',')}}\nlocal i = 0\n` +
    'request = function()\n  i = i % #paths + 1\n  return wrk.format("GET", paths[i])\nend\n');
  const wrk = spawn('wrk', ['-t2', `-c${wrkConnections}`, '-d12s', '--latency', '-s', script, teacher.link], {
    stdio: ['ignore', 'pipe', 'inherit'],
  });
  let wrkOutput = '';
  wrk.stdout.on('data', (chunk) => (wrkOutput += chunk));
  const wrkDone = new Promise((resolve) => wrk.on('exit', resolve));

  const handIns = [];
  const phones = setInterval(() => {
    handIns.push(handIn(teacher, handIns.length % 200, `Phone ${handIns.length}\n50,100\n133,${150 + (handIns.length % 100)}\n`));
  }, 250);
  const started = Date.now();
  await teacher.send('key shift+Tab');
  await teacher.send('presses 100 60 Right');
  await teacher.send('presses 100 40 Left');
  const seconds = (Date.now() - started) / 1000;
  clearInterval(phones);
  const lastId = firstId + 100;
  for (let i = 0; i < 100 && followers.some((f) => f.events.at(-1)?.id !== lastId); ++i)
    await new Promise((resolve) => setTimeout(resolve, 100));
  const statuses = await Promise.all(handIns);
  await wrkDone;

  const latencies = followers.flatMap((f) => f.events.length > 1 ? f.latencies.slice(-100) : []);
  console.log(`classroom, ${followerCount} followers, 100 changes in ${seconds.toFixed(1)} s (${(100 / seconds).toFixed(1)} a second):`);
  console.log(`  change to follower: median ${percentile(latencies, 50)} ms, 99th percentile ${percentile(latencies, 99)} ms, ` +
    `largest ${percentile(latencies, 100)} ms (${latencies.length} deliveries)`);
  const taken = statuses.filter((s) => s === 202).length;
  console.log(`  hand-ins: ${taken} of ${statuses.length} taken`);
  console.log('  wrk, the page\'s files:');
  console.log(wrkOutput.trim().split('\n').map((line) => `    ${line}`).join('\n'));
  const problems = checkRoom(followers, firstId, lastId);
  if (taken !== statuses.length) problems.push(`hand-ins refused: ${statuses.filter((s) => s !== 202).join(', ')}`);
  if (/Non-2xx|Socket errors/.test(wrkOutput)) problems.push('wrk met errors or answers other than 2xx');
  for (const problem of problems) console.error(`classroom-load: ${problem}`);
  if (problems.length) status = 1;
  for (const follower of followers) follower.close();
} finally {
  await teacher.stop();
}
process.exit(status);
