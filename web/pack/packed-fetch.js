// The single file's answer to fetch() for the files it carries: the page's
// scripts ask for them by their names beside the page, as in the served
// folder, and get them from globalThis.kurvanoPackedFiles without a
// request. Any other address goes to the browser's own fetch.
(() => {
  const files = globalThis.kurvanoPackedFiles;
  const browserFetch = globalThis.fetch.bind(globalThis);
  const nameOf = new Map(Object.keys(files).map((name) => [new URL(name, document.baseURI).href, name]));
  globalThis.fetch = (resource, options) => {
    const address = new URL(resource instanceof Request ? resource.url : String(resource), document.baseURI);
    address.search = '';
    address.hash = '';
    const name = nameOf.get(address.href);
    if (name === undefined) return browserFetch(resource, options);
    const entry = files[name];
    const binary = atob(entry.data);
    const bytes = new Uint8Array(binary.length);
    for (let i = 0; i < binary.length; ++i) bytes[i] = binary.charCodeAt(i);
    return Promise.resolve(new Response(bytes, { status: 200, headers: { 'content-type': entry.type } }));
  };
})();
