// The vertex set and method in the page's address: #v=30,189;133,80&m=lagrange.
// The vertices go through the same vertex text reader as a file or a paste
// (one "X,Y" a line); the method is lagrange or neville (newton, which the
// plot shows as Neville, is taken as that).

export const METHOD_NAMES = ['lagrange', 'neville'];
const READ_METHOD_NAMES = ['lagrange', 'neville', 'newton'];

// The address fragment of a vertex set (as the engine writes its text form)
// and a method.
export function linkFragment(vertexText, method) {
  const vertices = vertexText
    .split('\n')
    .filter((line) => line && !line.startsWith('#'))
    .join(';');
  return `#v=${vertices}&m=${METHOD_NAMES[method === 0 ? 0 : 1]}`;
}

// { text, method } from a fragment, text being the vertex text to read
// (null without v=) and method an index (null without m=); or { error }.
export function parseFragment(hash) {
  const body = hash.startsWith('#') ? hash.slice(1) : hash;
  if (body === '') return { text: null, method: null };
  let text = null;
  let method = null;
  for (const part of body.split('&')) {
    const eq = part.indexOf('=');
    const key = eq < 0 ? part : part.slice(0, eq);
    let value;
    try {
      value = decodeURIComponent(eq < 0 ? '' : part.slice(eq + 1));
    } catch {
      return { error: `"${part}" is not a well-formed part of a link` };
    }
    if (key === 'v' && text === null) {
      text = value.split(';').join('\n');
    } else if (key === 'm' && method === null) {
      method = READ_METHOD_NAMES.indexOf(value);
      if (method < 0) return { error: `"${value}" is not a method: lagrange or neville` };
    } else {
      return { error: `"${part}" is not a part of a Kurvano! link (v=X,Y;X,Y... and m=lagrange or neville)` };
    }
  }
  return { text, method };
}
