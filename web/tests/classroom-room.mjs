// A room of followers for the classroom's load test and benchmark: plain
// HTTP clients of the event stream, each from a loopback address of its own
// (127.0.10.1, 127.0.10.2, …: the server keeps a budget per address, as it
// would per phone), and phones handing sets in meanwhile. Each follower
// records every event it reads, with the time from the teacher's program
// sending it (its ": sent" line, the teacher's clock) to its arrival.

import { request } from 'node:http';

const addressOf = (i, block) => `127.0.${block + Math.floor(i / 250)}.${(i % 250) + 1}`;

// A follower of the event stream; resolves once its stream is open.
function follow(url, code, localAddress) {
  return new Promise((resolve, reject) => {
    const follower = { events: [], latencies: [], errors: [], close: () => req.destroy() };
    const req = request(
      { host: url.hostname, port: url.port, path: `/classroom/events?code=${code}`, localAddress, agent: false },
      (response) => {
        if (response.statusCode !== 200) {
          reject(new Error(`${localAddress}: the event stream answered ${response.statusCode}`));
          return;
        }
        response.setEncoding('utf8');
        let buffered = '';
        response.on('data', (chunk) => {
          const now = Date.now();
          buffered += chunk;
          let end;
          while ((end = buffered.indexOf('\n\n')) >= 0) {
            const block = buffered.slice(0, end);
            buffered = buffered.slice(end + 2);
            const sent = /^: sent (\d+)$/m.exec(block);
            const id = /^id: (\d+)$/m.exec(block);
            const data = /^data: (.*)$/m.exec(block);
            if (!id || !data) continue;
            follower.events.push({ id: Number(id[1]), data: data[1] });
            if (sent) follower.latencies.push(now - Number(sent[1]));
          }
        });
        response.on('error', (error) => follower.errors.push(error));
        resolve(follower);
      },
    );
    req.on('error', (error) => {
      if (!follower.closing) follower.errors.push(error);
      reject(error);
    });
    follower.close = () => {
      follower.closing = true;
      req.destroy();
    };
    req.end();
  });
}

// count followers of the teacher's stream, opened side by side.
export async function openRoom(teacher, count) {
  return Promise.all(Array.from({ length: count }, (_, i) => follow(teacher.url, teacher.code, addressOf(i, 10))));
}

// A hand-in of a set from phone i; resolves to the answer's status.
export function handIn(teacher, i, body) {
  return new Promise((resolve) => {
    const req = request(
      {
        host: teacher.url.hostname,
        port: teacher.url.port,
        path: `/classroom/hand-in?code=${teacher.code}`,
        method: 'POST',
        localAddress: addressOf(i, 20),
        headers: { 'content-type': 'text/plain; charset=utf-8', 'content-length': Buffer.byteLength(body) },
        agent: false,
      },
      (response) => {
        response.resume();
        response.on('end', () => resolve(response.statusCode));
      },
    );
    req.on('error', () => resolve('failed'));
    req.end(body);
  });
}

// Whether every follower read every event from first to last, in order and
// without a gap, and all the same; the problems found, one a line.
export function checkRoom(followers, firstId, lastId) {
  const problems = [];
  followers.forEach((follower, i) => {
    const ids = follower.events.map((e) => e.id).filter((id) => id >= firstId);
    const expected = Array.from({ length: lastId - firstId + 1 }, (_, k) => firstId + k);
    if (ids.join(',') !== expected.join(','))
      problems.push(`follower ${i}: read ${ids.length} of ${expected.length} events (${ids.slice(0, 5).join(',')}…)`);
    if (follower.errors.length) problems.push(`follower ${i}: ${follower.errors[0].message}`);
  });
  const last = new Set(followers.map((f) => f.events.at(-1)?.data));
  if (last.size !== 1) problems.push(`the followers end with ${last.size} different sets`);
  return problems;
}

export function percentile(values, p) {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.min(sorted.length - 1, Math.floor((p / 100) * sorted.length))];
}
