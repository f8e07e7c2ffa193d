// The files that the single-file page carries inside itself, by their names
// in the built folder: web/pack/single-file.mjs writes them as base64 into
// a table ahead of the page's script, and serves them to fetch() as well.
// The served folder carries none: each name answers null there.

export function packedFile(name) {
  const entry = globalThis.kurvanoPackedFiles?.[name];
  if (!entry) return null;
  const binary = atob(entry.data);
  const bytes = new Uint8Array(binary.length);
  for (let i = 0; i < binary.length; ++i) bytes[i] = binary.charCodeAt(i);
  return bytes;
}

// The page runs from the single file (opened from a folder, say).
export const isPacked = () => Boolean(globalThis.kurvanoPackedFiles);
