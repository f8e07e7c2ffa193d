// The vertex set and method in the page's address: #v=30,189;133,80&m=lagrange.
// The vertices go through the same vertex text reader as a file or a paste
// (one "X,Y" a line); the method is lagrange or neville (newton, which the
// plot shows as Neville, is taken as that). An address edited by hand may
// put the parts in any order, escape them, or leave an empty part (a
// trailing '&', a doubled '&&'): the page writes it back in its own form
// once it has read it.

export const METHOD_NAMES = ['lagrange', 'neville'];
const READ_METHOD_NAMES = ['lagrange', 'neville', 'newton'];

// The fragment is written by the engine (engine.linkFragment()), as the
// window writes its Share links.

// { text, method, vertexPart } from a fragment: text the vertex text to
// read (null without v=), method an index (null without m=), vertexPart
// the v= part as written, for a refusal to name; or { error } naming the
// part refused.
export function parseFragment(hash) {
  const body = hash.startsWith('#') ? hash.slice(1) : hash;
  let text = null;
  let method = null;
  let vertexPart = null;
  for (const part of body.split('&')) {
    if (part === '') continue;
    const eq = part.indexOf('=');
    const key = eq < 0 ? part : part.slice(0, eq);
    let value;
    try {
      value = decodeURIComponent(eq < 0 ? '' : part.slice(eq + 1));
    } catch {
      return { error: `"${part}" is not a well-formed part of a link` };
    }
    const repeated = (key === 'v' && text !== null) || (key === 'm' && method !== null);
    if (repeated) return { error: `"${part}" repeats a part the link already has` };
    if (key === 'v') {
      text = value.split(';').join('\n');
      vertexPart = part;
    } else if (key === 'm') {
      method = READ_METHOD_NAMES.indexOf(value);
      if (method < 0) return { error: `"${part}" is not a method: lagrange or neville` };
    } else {
      return { error: `"${part}" is not a part of a Kurvano! link (v=X,Y;X,Y... and m=lagrange or neville)` };
    }
  }
  return { text, method, vertexPart };
}

// A fragment read as far as the vertex text reader: { text, method } with
// its set accepted by read (the engine's reader; it keeps the set for the
// engine to take), or { error }, a reader's refusal naming the v= part.
export function readFragment(hash, read) {
  const link = parseFragment(hash);
  if (link.error || link.text === null) return link;
  const refusal = read(new TextEncoder().encode(link.text));
  return refusal ? { error: `In "${link.vertexPart}": ${refusal}` } : link;
}
